#pragma once
// SignedInActions: the account panel's actions that only a logged-in player
// can take (change the name, log out). They show only while a player is
// logged in, so that a guest sees the actions a guest has: log in, register,
// a new password.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class SignedInActions : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> actions;

    void OnEnable() override { Show(); }
    void Update() override { Show(); }

private:
    void Show();
};

}  // namespace game
