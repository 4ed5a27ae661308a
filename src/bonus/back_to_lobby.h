#pragma once
// BackToLobby: leaves a mini game for the lobby, from its back control or the
// device back key (Escape).
#include "platform/scene/component.h"

namespace game {

class BackToLobby : public platform::Component {
public:
    BackToLobby();

    void Update() override;
    void Back();
};

}  // namespace game
