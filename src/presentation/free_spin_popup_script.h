#pragma once
// FreeSpinPopupScript: "free spins won": backing fades in, the text slides in
// from the left and out to the right; gone at 5 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace game {

class FreeSpinPopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> bg;
    platform::Ref<platform::GameObject> freeSpinText;
    platform::Ease easeType = platform::Ease::easeOutExpo;

    FreeSpinPopupScript();

    void Awake() override;
    void Start() override;
    void ShowBG();
    void ShowText();
    void DestroyPopup();
    void HideBG();
    void HideText();
};

}  // namespace game
