#pragma once
// DonDes: keeps its object across scene loads from its first frame on.
#include "platform/scene/component.h"

namespace game {

class DonDes : public platform::Component {
public:
    void Start() override;
};

}  // namespace game
