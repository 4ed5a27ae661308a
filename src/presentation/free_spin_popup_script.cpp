/*
 * Start hides both parts and queues their entrance and one closing step by name. Backing and text
 * run on separate tweens of different lengths, and the text's longer exit decides when the whole
 * object is destroyed.
 */
#include "presentation/free_spin_popup_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

// Only ShowBG, ShowText and DestroyPopup are queued by Start; the two hide steps are called
// directly by DestroyPopup.
FreeSpinPopupScript::FreeSpinPopupScript() {
    Expose("ShowBG", [this] { ShowBG(); });
    Expose("ShowText", [this] { ShowText(); });
    Expose("DestroyPopup", [this] { DestroyPopup(); });
    Expose("HideBG", [this] { HideBG(); });
    Expose("HideText", [this] { HideText(); });
}

void FreeSpinPopupScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void FreeSpinPopupScript::Start() {
    transform()->SetPosition({50, 0, -3});
    bg->SetActive(false);
    freeSpinText->SetActive(false);
    Invoke("ShowBG", 0.1f);
    Invoke("ShowText", 0.1f);
    Invoke("DestroyPopup", 3.0f);
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void FreeSpinPopupScript::ShowBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.FadeFrom(bg.get(), 0, 1.0f);
}

void FreeSpinPopupScript::ShowText() {
    freeSpinText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    // The text's present position is where the slide ends; it starts 10 units to the left.
    tw.MoveFrom(freeSpinText.get(), freeSpinText->transform()->position() + platform::Vector3{-10, 0, 0}, 2.0f);
}

// The backing is gone 1 s later, while the text is still sliding out.
void FreeSpinPopupScript::DestroyPopup() {
    HideBG();
    HideText();
}

void FreeSpinPopupScript::HideBG() {
    bg->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    tw.FadeTo(bg.get(), 0, 1.0f);
}

void FreeSpinPopupScript::HideText() {
    freeSpinText->SetActive(true);
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(easeType);
    // Measured from the current position. The entrance ends at 2.1 s and this runs at 3 s, so the
    // text is at rest; overlapping the two would shift the target.
    tw.MoveTo(freeSpinText.get(), freeSpinText->transform()->position() + platform::Vector3{10, 0, 0}, 2.0f);
    // Matches the 2 s slide: a shorter delay would cut it off. From the 3 s call, removal falls at
    // 5 s.
    platform::Destroy(gameObject(), 2.0f);
}

}  // namespace game
