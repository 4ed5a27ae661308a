#pragma once
// RewardCoinsPanel: opens the congratulation dialog once a rewarded video has
// been watched; the dialog's OK pays the reward.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class RewardCoinsPanel : public platform::Component {
public:
    /// The panel Instance() found; empty until its first use.
    static inline thread_local platform::Ref<RewardCoinsPanel> instance;

    platform::Ref<platform::GameObject> congrassPannelGO;

    /// The scene's panel, looked up (inactive objects included) on first use; null when there is none.
    static RewardCoinsPanel* Instance();
    void Activate();
};

}  // namespace game
