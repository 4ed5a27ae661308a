#pragma once
// SuperBigWinPopupScript: backing fades in, the text spins and grows in; at
// 3 s the text shrinks and the backing fades; gone at 4.1 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace game {

class SuperBigWinPopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> bg;
    platform::Ref<platform::GameObject> megaWinText;
    platform::Ease easeType = platform::Ease::easeOutBack;

    SuperBigWinPopupScript();

    void Awake() override;
    void Start() override;
    void ShowBG();
    void ShowText();
    void DestroyPopup();
    void HideText();
    void HideBG();
};

}  // namespace game
