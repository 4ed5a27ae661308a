#pragma once
// BigWinPopupScript: the big-win celebration: text pops in, stars follow,
// the popup shrinks away at 3 s while the stars grow again; gone at 5 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace game {

class BigWinPopupScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> bigWinText;
    platform::Ref<platform::GameObject> starLeft;
    platform::Ref<platform::GameObject> starRight;
    platform::Ease easeType = platform::Ease::easeOutBack;

    BigWinPopupScript();

    void Awake() override;
    void Start() override;
    void ShowText();
    void ShowStar();
    void DestroyPopup();
    void HideText();
    void HideStar();
};

}  // namespace game
