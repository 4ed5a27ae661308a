#pragma once
// UpdateJackpot: a text that shows the pool of one jackpot room, fed by the
// jackpot manager's pool updates while it is enabled.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"
#include "slots/rooms.h"

namespace game {

class UpdateJackpot : public platform::Component {
public:
    Rooms room = Rooms::Casino;
    platform::Ref<platform::TextMesh> texMesh;

    void OnEnable() override;
    void OnDisable() override;

    /// Shows `coins` as a plain decimal number when `r` is this display's room.
    void OnUpdateJackPot(Rooms r, int32_t coins);

private:
    // The pools are published every frame; the text is rewritten only when the value moves.
    bool shown_ = false;
    int32_t shownCoins_ = 0;
};

}  // namespace game
