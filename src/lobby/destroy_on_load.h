#pragma once
// DestroyOnLoad: removes its own object as soon as the object is created
// (a scene keeps an editing aid that must never show in the game).
#include "platform/scene/component.h"

namespace game {

class DestroyOnLoad : public platform::Component {
public:
    void Awake() override;
};

}  // namespace game
