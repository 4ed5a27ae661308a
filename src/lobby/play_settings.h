#pragma once
// PlaySettings: the settings' switches for how the machines play: turbo
// (faster reels, the same outcomes) and whether a win is paid at once instead
// of being offered to its double-up or treasure game. Both are off until the
// player turns them on, and are kept in the store.
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/toggle.h"

namespace game {

class PlaySettings : public platform::Component {
public:
    platform::Ref<platform::Toggle> turbo;
    platform::Ref<platform::Toggle> collectAtOnce;

    void Start() override;
    /// Shows the saved choices (a reset or another scene may have changed them).
    void OnEnable() override;
};

}  // namespace game
