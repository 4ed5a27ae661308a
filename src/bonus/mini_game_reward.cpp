/*
 * Switches a reward entry's object on, moved onto the revealing chest when wanted, before its
 * event fires.
 */
#include "bonus/mini_game_reward.h"

#include "platform/scene/game_object.h"

namespace game {

void MiniGame_Reward::Show(platform::Transform* caller) {
    gameObject()->SetActive(true);
    if (_AttachToCaller && caller) transform()->SetPosition(caller->position());
    _OnRewarded.Invoke();
}

void MiniGame_Reward::Hide() { gameObject()->SetActive(false); }

}  // namespace game
