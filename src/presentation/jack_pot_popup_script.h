#pragma once
// JackPotPopupScript: the text grows in over 1 s with a slight tilt; at 3 s
// the backing fades out in 1 s and the text shrinks away in 1 s; gone at 4.1 s.
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "presentation/sliding_popup.h"

namespace game {

class JackPotPopupScript : public SlidingPopup {
public:
    platform::Ref<platform::GameObject> jackPotText;

    JackPotPopupScript();

    void ShowText() override;
    void HideText() override;

protected:
    platform::GameObject* Text() const override { return jackPotText.get(); }
};

}  // namespace game
