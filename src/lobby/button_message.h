#pragma once
// ButtonMessage: a control that sends a numbered message. A press calls the
// operation named `message` with the number `no` on every component of
// `target` that takes it; components without it are passed over silently.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class ButtonMessage : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;
    std::string message;
    int no = 0;

    ButtonMessage();

    void OnClick();
};

}  // namespace game
