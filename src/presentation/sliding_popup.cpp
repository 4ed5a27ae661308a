/*
 * Runs the timed life of a win popup whose text movement is left to derived classes. Start hides
 * both parts and schedules the steps by name, so the names exposed in the constructor must match
 * the strings given to Invoke. Derived classes supply Text, ShowText and HideText, and can build
 * the last two on SlideTextIn and SlideTextOut.
 */
#include "presentation/sliding_popup.h"

#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "presentation/popup_tag.h"

namespace game {

SlidingPopup::SlidingPopup(platform::Ease ease, Script script) : easeType(ease), script_(script) {
    Expose("ShowBG", [this] { ShowBG(); });
    Expose("ShowText", [this] { ShowText(); });
    Expose("DestroyPopup", [this] { DestroyPopup(); });
    Expose("HideBG", [this] { HideBG(); });
    Expose("HideText", [this] { HideText(); });
}

void SlidingPopup::Awake() { gameObject()->SetTag(kEffectPopTag); }

void SlidingPopup::Start() {
    transform()->SetPosition({50, 0, -3});
    bg->SetActive(false);
    Text()->SetActive(false);
    Invoke("ShowBG", 0.1f);
    Invoke("ShowText", 0.1f);
    Invoke("DestroyPopup", 3.0f);
    if (auto* sound = GetComponent<platform::AudioSource>()) sound->Play();
}

void SlidingPopup::ShowBG() {
    bg->SetActive(true);
    // Without the popup's own easing, the fade uses whatever default the tween service was last
    // given.
    platform::TweenService& tw = script_.easedBackgroundIn ? EasedTweens() : platform::World::Current().tweens();
    tw.FadeFrom(bg.get(), 0, 1.0f);
}

void SlidingPopup::DestroyPopup() {
    if (script_.textOutFirst) HideText();
    HideBG();
    if (!script_.textOutFirst) HideText();
}

void SlidingPopup::HideBG() {
    bg->SetActive(true);
    EasedTweens().FadeTo(bg.get(), 0, script_.backgroundOutSeconds);
}

platform::TweenService& SlidingPopup::EasedTweens() const {
    platform::TweenService& tw = platform::World::Current().tweens();
    // The default belongs to the world's shared tween service, so it stays set for later tweens
    // that do not choose their own.
    tw.SetDefaultEase(easeType);
    return tw;
}

void SlidingPopup::SlideTextIn(float dx, float seconds) {
    platform::GameObject* text = Text();
    text->SetActive(true);
    EasedTweens().MoveFrom(text, text->transform()->position() + platform::Vector3{dx, 0, 0}, seconds);
}

void SlidingPopup::SlideTextOut(float dx, float seconds, float life) {
    platform::GameObject* text = Text();
    text->SetActive(true);
    EasedTweens().MoveTo(text, text->transform()->position() + platform::Vector3{dx, 0, 0}, seconds);
    // Both times count from this call, so a life shorter than the slide cuts it off.
    platform::Destroy(gameObject(), life);
}

}  // namespace game
