#pragma once
// JackPotPopupScript: backing fades in, the text grows in with a slight tilt;
// at 3 s both go away; gone at 4.1 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace game {

class JackPotPopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> bg;
    platform::Ref<platform::GameObject> jackPotText;
    platform::Ease easeType = platform::Ease::easeOutBack;

    JackPotPopupScript();

    void Awake() override;
    void Start() override;
    void ShowBG();
    void ShowText();
    void DestroyPopup();
    void HideBG();
    void HideText();
};

}  // namespace game
