#pragma once
// LoginScene: the "play as guest" control: opens the lobby without an account.
#include "platform/scene/component.h"

namespace game {

class LoginScene : public platform::Component {
public:
    LoginScene();
    void Guest();
};

}  // namespace game
