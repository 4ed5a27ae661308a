#pragma once
// SpacialPopupScript: the five-of-a-kind celebration: backing fades in, the
// text slides in from the right and out to the left; gone at 5 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace game {

class SpacialPopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> bg;
    platform::Ref<platform::GameObject> cleanSweepText;
    platform::Ease easeType = platform::Ease::easeOutExpo;

    SpacialPopupScript();

    void Awake() override;
    void Start() override;
    void ShowBG();
    void ShowText();
    void DestroyPopup();
    void HideBG();
    void HideText();
};

}  // namespace game
