#pragma once
// MouseResponses: each release of the pointer on the object (not over a
// user-interface control) turns its colour red, then white again.
#include "platform/scene/component.h"

namespace game {

class MouseResponses : public platform::Component {
public:
    bool isRed = false;

    void MouseUp();
    void OnPointerUp() override { MouseUp(); }
};

}  // namespace game
