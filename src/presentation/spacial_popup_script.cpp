/*
 * Gives the sliding popup base this popup's easing, slide distances and times, in seconds.
 */
#include "presentation/spacial_popup_script.h"

namespace game {

SpacialPopupScript::SpacialPopupScript() : SlidingPopup(platform::Ease::easeOutExpo, {}) {}

void SpacialPopupScript::ShowText() { SlideTextIn(10, 1.0f); }

void SpacialPopupScript::HideText() { SlideTextOut(-10, 1.0f, 2.0f); }

}  // namespace game
