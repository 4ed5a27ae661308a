#pragma once
// SpacialPopupScript: the five-of-a-kind celebration: the text slides in from
// 10 units to the right in 1 s and out 10 units to the left in 1 s; gone at 5 s.
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "presentation/sliding_popup.h"

namespace game {

class SpacialPopupScript : public SlidingPopup {
public:
    platform::Ref<platform::GameObject> cleanSweepText;

    SpacialPopupScript();

    void ShowText() override;
    void HideText() override;

protected:
    platform::GameObject* Text() const override { return cleanSweepText.get(); }
};

}  // namespace game
