#pragma once
// SessionFigures: the figures of this visit to the machine, for the player to
// look back at: spins, coins staked and won on the lines, the return, the
// biggest win, the time played, and the last spins with their windows, the
// lines they won on and what they paid. Kept up to date on every spin (so a
// scenario's dump shows them too) and shown in their own panel.
#include <cstdint>
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"
#include "slots/spin_record.h"

namespace game {

class SessionFigures : public platform::Component {
public:
    /// Spins kept for looking back.
    static constexpr size_t kLastSpins = 20;

    platform::Ref<platform::GameObject> panel;
    platform::Ref<platform::Text> summaryText;
    platform::Ref<platform::Text> timeText;
    platform::Ref<platform::Text> lastSpinsText;

    SessionFigures();
    void Start() override;
    void Update() override;

    void Open();
    void Close();

    int64_t spins() const { return spins_; }
    int64_t staked() const { return staked_; }
    int64_t won() const { return won_; }

private:
    void OnSpinEvaluated(const SpinRecord& spin);
    void Show();

    int64_t spins_ = 0;
    int64_t staked_ = 0;
    int64_t won_ = 0;
    int32_t biggest_ = 0;
    double startTime_ = 0;
    int shownSeconds_ = -1;
    /// The rows of the last spins, newest first, one a line, and how many there are.
    std::string rows_;
    size_t shownRows_ = 0;
};

}  // namespace game
