/*
 * Start places the popup, hides its parts and queues the later steps by name; the steps then run
 * tweens on the world's shared tween service. The delays all count from Start, not from one
 * another, so changing one does not shift the rest.
 */
#include "presentation/big_win_popup_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

using platform::Vector3;

// Start passes these same strings to Invoke, so a renamed step must change in both places.
BigWinPopupScript::BigWinPopupScript() {
    Expose("ShowText", [this] { ShowText(); });
    Expose("ShowStar", [this] { ShowStar(); });
    Expose("DestroyPopup", [this] { DestroyPopup(); });
    Expose("HideText", [this] { HideText(); });
    Expose("HideStar", [this] { HideStar(); });
}

void BigWinPopupScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void BigWinPopupScript::Start() {
    transform()->SetPosition({50, 0, -3.5f});
    bigWinText->SetActive(false);
    starLeft->SetActive(false);
    starRight->SetActive(false);
    Invoke("ShowText", 0.1f);
    Invoke("ShowStar", 1.2f);
    Invoke("DestroyPopup", 3.0f);
    Invoke("HideStar", 3.0f);
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void BigWinPopupScript::ShowText() {
    bigWinText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleFrom(bigWinText.get(), Vector3::zero(), 0.2f);
}

void BigWinPopupScript::ShowStar() {
    starLeft->SetActive(true);
    starRight->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.ScaleFrom(starLeft.get(), Vector3::zero(), 0.2f);
    tw.ScaleFrom(starRight.get(), Vector3::zero(), 0.2f);
}

// Begins the shrink only; the Destroy call sits in HideStar, queued for the same moment.
void BigWinPopupScript::DestroyPopup() { HideText(); }

void BigWinPopupScript::HideText() {
    bigWinText->SetActive(true);
    // Scales the popup's own object, not just the text.
    platform::World::Current().tweens().ScaleTo(gameObject(), Vector3::zero(), 1.0f);
}

void BigWinPopupScript::HideStar() {
    auto& tw = platform::World::Current().tweens();
    tw.ScaleFrom(starLeft.get(), Vector3::zero(), 1.0f);
    tw.ScaleFrom(starRight.get(), Vector3::zero(), 1.0f);
    // Runs at 3 s and waits 2 s more, so the object outlives the 1 s tweens started here and in
    // HideText.
    platform::Destroy(gameObject(), 2.0f);
}

}  // namespace game
