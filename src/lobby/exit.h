#pragma once
// Exit: quits the game from a control, or at once when the scene starts with
// the back key held.
#include "platform/scene/component.h"

namespace game {

class Exit : public platform::Component {
public:
    Exit();
    void Start() override;
    void Quit();
};

}  // namespace game
