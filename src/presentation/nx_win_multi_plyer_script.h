#pragma once
// NXWinMultiPlyerScript: the "win x2" to "x5" popup: grows in over 2 s,
// shrinks away in 0.5 s; gone at 2.7 s.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace game {

class NXWinMultiPlyerScript : public platform::Component {
public:
    platform::Ref<platform::GameObject> multiPlyerGo;
    platform::Ease easeType = platform::Ease::easeOutElastic;

    NXWinMultiPlyerScript();

    void Awake() override;
    void Start() override;
    void ShowText();
    void HideText();
};

}  // namespace game
