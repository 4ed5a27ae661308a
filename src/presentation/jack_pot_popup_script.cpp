#include "presentation/jack_pot_popup_script.h"

#include "platform/scene/world.h"

namespace game {

using platform::Vector3;

JackPotPopupScript::JackPotPopupScript() : SlidingPopup(platform::Ease::easeOutBack, {}) {}

void JackPotPopupScript::ShowText() {
    jackPotText->SetActive(true);
    platform::TweenService& tw = EasedTweens();
    tw.ScaleFrom(jackPotText.get(), Vector3::zero(), 1.0f);
    // A single damped step: the text tilts slightly toward the angle and stays so.
    tw.RotateUpdate(jackPotText.get(), {0, 0, 270}, 1.0f);
}

void JackPotPopupScript::HideText() {
    EasedTweens().ScaleTo(jackPotText.get(), Vector3::zero(), 1.0f);
    platform::Destroy(gameObject(), 1.1f);
}

}  // namespace game
