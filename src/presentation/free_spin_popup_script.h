#pragma once
// FreeSpinPopupScript: "free spins won": the text slides in from 10 units to
// the left in 2 s and out 10 units to the right in 2 s; gone at 5 s.
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "presentation/sliding_popup.h"

namespace game {

class FreeSpinPopupScript : public SlidingPopup {
public:
    platform::Ref<platform::GameObject> freeSpinText;

    FreeSpinPopupScript();

    void ShowText() override;
    void HideText() override;

protected:
    platform::GameObject* Text() const override { return freeSpinText.get(); }
};

}  // namespace game
