#pragma once
// SuperBigWinPopupScript: the backing fades in with whatever easing is in
// force; the text spins and grows in over 1 s; at 3 s the text shrinks away
// in 1 s, then the backing starts a 1.2 s fade cut short at 4.1 s, when the
// popup is gone.
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "presentation/sliding_popup.h"

namespace game {

class SuperBigWinPopupScript : public SlidingPopup {
public:
    platform::Ref<platform::GameObject> megaWinText;

    SuperBigWinPopupScript();

    void ShowText() override;
    void HideText() override;

protected:
    platform::GameObject* Text() const override { return megaWinText.get(); }
};

}  // namespace game
