/*
 * Gives SlidingPopup the easing, distances and times for the free-spin text; the base does the
 * moving.
 */
#include "presentation/free_spin_popup_script.h"

namespace game {

FreeSpinPopupScript::FreeSpinPopupScript() : SlidingPopup(platform::Ease::easeOutExpo, {}) {}

void FreeSpinPopupScript::ShowText() { SlideTextIn(-10, 2.0f); }

void FreeSpinPopupScript::HideText() { SlideTextOut(10, 2.0f, 2.0f); }

}  // namespace game
