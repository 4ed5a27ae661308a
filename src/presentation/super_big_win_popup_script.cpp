/*
 * Stages a win popup from calls scheduled by name in Start: the parts enter at 0.1 s and
 * DestroyPopup starts the exit at 3 s. The constructor exposes the handlers so that these
 * scheduled names can be resolved. The tag set in Awake marks the object as a win popup for as
 * long as it exists.
 */
#include "presentation/super_big_win_popup_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

using platform::Vector3;

SuperBigWinPopupScript::SuperBigWinPopupScript() {
    Expose("ShowBG", [this] { ShowBG(); });
    Expose("ShowText", [this] { ShowText(); });
    Expose("DestroyPopup", [this] { DestroyPopup(); });
    Expose("HideText", [this] { HideText(); });
    Expose("HideBG", [this] { HideBG(); });
}

void SuperBigWinPopupScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void SuperBigWinPopupScript::Start() {
    transform()->SetPosition({50, 0, -3});
    // Backing and text wait hidden for the 0.1 s before their tweens begin.
    bg->SetActive(false);
    megaWinText->SetActive(false);
    Invoke("ShowBG", 0.1f);
    Invoke("ShowText", 0.1f);
    Invoke("DestroyPopup", 3.0f);
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void SuperBigWinPopupScript::ShowBG() {
    bg->SetActive(true);
    platform::World::Current().tweens().FadeFrom(bg.get(), 0, 1.0f);
}

void SuperBigWinPopupScript::ShowText() {
    megaWinText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    // Growth and the turn from 90 degrees both last 1 s, so the text reaches full size and upright
    // together.
    tw.ScaleFrom(megaWinText.get(), Vector3::zero(), 1.0f);
    tw.RotateFrom(megaWinText.get(), {0, 0, 90}, 1.0f);
}

void SuperBigWinPopupScript::DestroyPopup() {
    // HideText schedules the destruction with a delay, so the backing still exists when HideBG
    // uses it.
    HideText();
    HideBG();
}

void SuperBigWinPopupScript::HideText() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleTo(megaWinText.get(), Vector3::zero(), 1.0f);
    platform::Destroy(gameObject(), 1.1f);
}

void SuperBigWinPopupScript::HideBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.FadeTo(bg.get(), 0, 1.2f);
}

}  // namespace game
