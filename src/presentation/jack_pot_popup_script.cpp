/*
 * Start hides the backing and text, then queues their shared entrance at 0.1 s and one closing
 * step at 3 s. The closing step starts a fade and a shrink of equal length, and the object is
 * destroyed just after both finish.
 */
#include "presentation/jack_pot_popup_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

using platform::Vector3;

// Invoke is given these names as strings, so the compiler will not catch a mismatch with Start.
JackPotPopupScript::JackPotPopupScript() {
    Expose("ShowBG", [this] { ShowBG(); });
    Expose("ShowText", [this] { ShowText(); });
    Expose("DestroyPopup", [this] { DestroyPopup(); });
    Expose("HideBG", [this] { HideBG(); });
    Expose("HideText", [this] { HideText(); });
}

void JackPotPopupScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void JackPotPopupScript::Start() {
    transform()->SetPosition({50, 0, -3});
    bg->SetActive(false);
    jackPotText->SetActive(false);
    Invoke("ShowBG", 0.1f);
    Invoke("ShowText", 0.1f);
    // Both entrance tweens last 1 s from 0.1 s, so they end at 1.1 s and the popup holds until
    // this step.
    Invoke("DestroyPopup", 3.0f);
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void JackPotPopupScript::ShowBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    // The default ease belongs to the shared tween service and other popups change it, so it is
    // set again before each step's tweens.
    tw.SetDefaultEase(easeType);
    tw.FadeFrom(bg.get(), 0, 1.0f);
}

void JackPotPopupScript::ShowText() {
    jackPotText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleFrom(jackPotText.get(), Vector3::zero(), 1.0f);
    // A single damped step: the text tilts slightly toward the angle and stays so.
    tw.RotateUpdate(jackPotText.get(), {0, 0, 270}, 1.0f);
}

void JackPotPopupScript::DestroyPopup() {
    HideBG();
    HideText();
}

void JackPotPopupScript::HideBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.FadeTo(bg.get(), 0, 1.0f);
}

void JackPotPopupScript::HideText() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleTo(jackPotText.get(), Vector3::zero(), 1.0f);
    // Leaves 0.1 s after the 1 s shrink and fade; with the call at 3 s, the object goes at 4.1 s.
    platform::Destroy(gameObject(), 1.1f);
}

}  // namespace game
