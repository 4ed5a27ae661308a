/*
 * Start hides the backing, then schedules both its fade-in and the popup's removal, so no later
 * step has to end it.
 */
#include "presentation/bonus_popup_script.h"

#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

BonusPopupScript::BonusPopupScript() { Expose("ShowBG", [this] { ShowBG(); }); }

void BonusPopupScript::Awake() { gameObject()->SetTag(kEffectPopTag); }

void BonusPopupScript::Start() {
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
    transform()->SetPosition({50, 0, -3.5f});
    bg->SetActive(false);
    Invoke("ShowBG", 0.1f);
    // Counted from Start: the fade runs from 0.1 s to 1.1 s, leaving about 1.9 s fully shown.
    platform::Destroy(gameObject(), 3.0f);
}

void BonusPopupScript::ShowBG() {
    bg->SetActive(true);
    platform::World::Current().tweens().FadeFrom(bg.get(), 0, 1.0f);
}

}  // namespace game
