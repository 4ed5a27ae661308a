/*
 * Plays a symbol's sound and one of three scale animations. Start records the symbol's resting
 * scale, and Highlight returns to it before each new movement, so Start has to run before the
 * first highlight.
 */
#include "presentation/slot_item_effects.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/tween/tween_service.h"
#include "platform/ui/audio_source.h"
#include "slots/slot_item.h"

namespace game {

SlotItemEffects::SlotItemEffects() { Expose("DoAnimation", [this] { DoAnimation(); }); }

void SlotItemEffects::Start() {
    if (mySlotItemScript) restScale_ = mySlotItemScript->transform()->localScale();
}

void SlotItemEffects::Highlight(int val) {
    isHighlighting = true;
    SlotItem& item = *mySlotItemScript;
    // An index outside the list skips the sound only; the movement below still runs.
    if (item.animationIndex >= 0 && item.animationIndex < static_cast<int>(item.audios.size())) {
        if (auto* sound = GetComponent<platform::AudioSource>()) {
            sound->clip = item.audios[static_cast<size_t>(item.animationIndex)];
            sound->Play();
        }
    }
    // Checked after the flag and the sound, so a style outside 0 to 2 still counts as
    // highlighting.
    if (val < 0 || val > 2) return;
    platform::GameObject* symbol = item.gameObject();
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
            // Only the width starts at zero: a resting scale of {1, 1, 1} opens from {0, 1, 1}.
            tw.ScaleFrom(symbol, {0, s.y, s.z}, 1.0f);
            break;
        default:
            tw.SetDefaultEase(platform::Ease::easeOutExpo);
            tw.ScaleFrom(symbol, {s.x, 0, s.z}, 1.0f);
            break;
    }
}

// Leaves the symbol's scale alone; the next Highlight restores it.
void SlotItemEffects::UnHighlight() {
    CancelInvoke("DoAnimation");
    isHighlighting = false;
}

void SlotItemEffects::DoAnimation() {
    auto& tw = platform::World::Current().tweens();
    tw.SetDefaultEase(platform::Ease::linear);
    tw.RotateFrom(mySlotItemScript->gameObject(), {0, 90, 0}, 0.5f);
}

}  // namespace game
