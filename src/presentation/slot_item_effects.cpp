/*
 * Gives a slot symbol its highlight: a pulsing glow, a sound and a scale tween. Highlight sets the
 * flag, wakes Update and starts the sound and tween; Update then pulses the glow for as long as
 * the flag is set and no spin hides it. UnHighlight only clears the flag, and the next Update
 * hides the glow and goes to sleep.
 */
#include "presentation/slot_item_effects.h"

#include <cmath>
#include <numbers>

#include "core/game.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "slots/slot_item.h"

namespace game {

SlotItemEffects::SlotItemEffects() { Expose("DoAnimation", [this] { DoAnimation(); }); }

void SlotItemEffects::Start() {
    // Taken before any highlight tween runs, as the size each later tween starts from.
    if (mySlotItemScript) restScale_ = mySlotItemScript->transform()->localScale();
}

void SlotItemEffects::Update() {
    // Nothing to pulse until the next highlight wakes it.
    if (!glow) {
        SleepUpdate();
        return;
    }
    // A symbol whose line was cut short by a new spin is still marked as
    // highlighted: the glow goes with the spin request, before its reel turns.
    const bool show = isHighlighting && mySlotItemScript && !mySlotItemScript->spin &&
                      Game::currentGameState != GameState::isSpining;
    platform::GameObject* go = glow->gameObject();
    if (go->activeSelf() != show) go->SetActive(show);
    if (!show) {
        // While still highlighted but hidden by a spin, Update stays awake so that it can show the
        // glow again.
        if (!isHighlighting) SleepUpdate();
        return;
    }
    glowTime_ += platform::Time::deltaTime();
    // k swings between 0 and 1, taking alpha from 0.35 to 1 and scale from 1 to 1.08. At time 0 it
    // is 0.5, giving alpha 0.675 and scale 1.04.
    const float k = 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * glowTime_ / glowPeriod);
    glow->color.a = 0.35f + 0.65f * k;
    const float s = 1.0f + 0.08f * k;
    go->transform()->SetLocalScale({s, s, 1});
}

void SlotItemEffects::Highlight(int val) {
    isHighlighting = true;
    glowTime_ = 0;
    WakeUpdate();
    SlotItem& item = *mySlotItemScript;
    if (item.animationIndex >= 0 && item.animationIndex < static_cast<int>(item.audios.size())) {
        if (auto* sound = GetComponent<platform::AudioSource>()) {
            sound->clip = item.audios[static_cast<size_t>(item.animationIndex)];
            sound->Play();
        }
    }
    // Other values still get the glow and sound, but no scale tween.
    if (val < 0 || val > 2) return;
    platform::GameObject* symbol = item.gameObject();
    // A tween cut short may have left the symbol at an odd size; starting from rest keeps that
    // from carrying over.
    symbol->transform()->SetLocalScale(restScale_);
    auto& tw = platform::World::Current().tweens();
    const platform::Vector3 s = restScale_;
    switch (val) {
        case 0:
            tw.SetDefaultEase(platform::Ease::easeInExpo);
            tw.PunchScale(symbol, {0.2f, 0.2f, 0.2f}, 2.0f);
            break;
        case 1:
            tw.SetDefaultEase(platform::Ease::easeOutExpo);
            // Opens the symbol out from zero width; the default case does the same from zero
            // height.
            tw.ScaleFrom(symbol, {0, s.y, s.z}, 1.0f);
            break;
        default:
            tw.SetDefaultEase(platform::Ease::easeOutExpo);
            tw.ScaleFrom(symbol, {s.x, 0, s.z}, 1.0f);
            break;
    }
}

void SlotItemEffects::UnHighlight() {
    CancelInvoke("DoAnimation");
    isHighlighting = false;
}

void SlotItemEffects::DoAnimation() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(platform::Ease::linear);
    // Starts a quarter turn about y, edge-on to a viewer facing the symbol, and turns it back into
    // place.
    tw.RotateFrom(mySlotItemScript->gameObject(), {0, 90, 0}, 0.5f);
}

}  // namespace game
