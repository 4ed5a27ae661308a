#pragma once
// LevelBonus: the bonus coins a level pays, once per level reached. The last
// level whose bonus was collected is saved ("LevelBonusCollected"), so a
// restart neither offers a collected bonus again nor loses one still waiting;
// every level reached since then adds its own bonus. While one is waiting the
// lobby's bonus controls show their marks, and the bonus panel states the
// amount on its collect button; with none waiting it says which level pays next.
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "slots/rank.h"

namespace game {

class LevelBonus : public platform::Component {
public:
    static constexpr const char* kCollectedKey = "LevelBonusCollected";

    platform::Ref<Rank> rank;
    /// Shown while a bonus is waiting (the marks on the + and BONUS controls).
    std::vector<platform::Ref<platform::GameObject>> waitingMarks;
    platform::Ref<platform::Text> message;
    platform::Ref<platform::Button> collectButton;
    platform::Ref<platform::Text> collectCaption;

    /// Follows the rank: marks, message and collect button show what is waiting.
    void Update() override;

    /// The coins waiting: the bonus of every level above the last collected one, up to the rank's.
    static int32_t Waiting(const Rank& rank);
    /// Records every level up to the rank's as collected.
    static void MarkCollected(const Rank& rank);

private:
    int32_t shownLevel_ = -1;
    int32_t shownWaiting_ = -1;
};

}  // namespace game
