#pragma once
// Internet: when the scene starts, shows its notice while the device has no
// network connection and hides it while there is one.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class Internet : public platform::Component {
public:
    platform::Ref<platform::GameObject> GO;

    void Start() override;
};

}  // namespace game
