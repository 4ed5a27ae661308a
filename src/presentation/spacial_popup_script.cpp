/*
 * Drives a celebration through named calls that Start schedules in advance: backing and text enter
 * together at 0.1 s and leave together at 3 s. Each step sets the default ease before its tween,
 * because the tween service is shared with other popups that choose different eases.
 */
#include "presentation/spacial_popup_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

SpacialPopupScript::SpacialPopupScript() {
    Expose("ShowBG", [this] { ShowBG(); });
    Expose("ShowText", [this] { ShowText(); });
    Expose("DestroyPopup", [this] { DestroyPopup(); });
    Expose("HideBG", [this] { HideBG(); });
    Expose("HideText", [this] { HideText(); });
}

void SpacialPopupScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void SpacialPopupScript::Start() {
    transform()->SetPosition({50, 0, -3});
    // Both parts stay hidden until their entrance, so neither is seen at its final place before
    // the tween starts.
    bg->SetActive(false);
    cleanSweepText->SetActive(false);
    Invoke("ShowBG", 0.1f);
    Invoke("ShowText", 0.1f);
    Invoke("DestroyPopup", 3.0f);
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void SpacialPopupScript::ShowBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.FadeFrom(bg.get(), 0, 1.0f);
}

void SpacialPopupScript::ShowText() {
    cleanSweepText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    // A text resting at x 50 starts at 60 and slides back to 50.
    tw.MoveFrom(cleanSweepText.get(), cleanSweepText->transform()->position() + platform::Vector3{10, 0, 0}, 1.0f);
}

// Only begins the exit; the object itself is destroyed by the delayed call in HideText.
void SpacialPopupScript::DestroyPopup() {
    HideBG();
    HideText();
}

void SpacialPopupScript::HideBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.FadeTo(bg.get(), 0, 1.0f);
}

void SpacialPopupScript::HideText() {
    cleanSweepText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.MoveTo(cleanSweepText.get(), cleanSweepText->transform()->position() + platform::Vector3{-10, 0, 0}, 1.0f);
    // Counted from the start of the exit, so the 1 s slide finishes well before the object goes.
    platform::Destroy(gameObject(), 2.0f);
}

}  // namespace game
