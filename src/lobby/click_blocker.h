#pragma once
// ClickBlocker: a diagnostic: at each press of the pointer it logs either that
// the pointer is over a user-interface control or the name of the scene
// object it hit.
#include "platform/scene/component.h"

namespace game {

class ClickBlocker : public platform::Component {
public:
    void Update() override;
};

}  // namespace game
