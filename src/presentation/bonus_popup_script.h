#pragma once
// BonusPopupScript: the bonus-round announcement: backing fades in; gone at 3 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class BonusPopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> bg;

    BonusPopupScript();

    void Awake() override;
    void Start() override;
    void ShowBG();
};

}  // namespace game
