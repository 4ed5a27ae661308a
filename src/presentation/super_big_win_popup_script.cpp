/*
 * Turns and grows the super big win text into view, then shrinks it and removes the popup.
 */
#include "presentation/super_big_win_popup_script.h"

#include "platform/scene/world.h"

namespace game {

using platform::Vector3;

SuperBigWinPopupScript::SuperBigWinPopupScript() : SlidingPopup(platform::Ease::easeOutBack, {.easedBackgroundIn = false, .backgroundOutSeconds = 1.2f, .textOutFirst = true}) {}

void SuperBigWinPopupScript::ShowText() {
    megaWinText->SetActive(true);
    platform::TweenService& tw = EasedTweens();
    tw.ScaleFrom(megaWinText.get(), Vector3::zero(), 1.0f);
    tw.RotateFrom(megaWinText.get(), {0, 0, 90}, 1.0f);
}

void SuperBigWinPopupScript::HideText() {
    EasedTweens().ScaleTo(megaWinText.get(), Vector3::zero(), 1.0f);
    // The 0.1 s beyond the 1 s shrink lets the text reach zero size before the popup goes.
    platform::Destroy(gameObject(), 1.1f);
}

}  // namespace game
