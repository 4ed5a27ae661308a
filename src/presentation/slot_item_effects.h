#pragma once
// SlotItemEffects: the highlight animation of one symbol on a winning line,
// and the glow that pulses behind it while it is highlighted.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite_renderer.h"
#include "slots/symbol_highlight.h"

namespace game {

class SlotItem;

class SlotItemEffects : public SymbolHighlight {
public:
    platform::Ref<SlotItem> mySlotItemScript;
    bool isHighlighting = false;
    /// The glow behind the symbol (may be left unset): shown while the symbol is
    /// highlighted and resting, pulsing once every `glowPeriod` seconds.
    platform::Ref<platform::SpriteRenderer> glow;
    float glowPeriod = 0.6f;
    /// The last phase a glow pulsed at on this thread, by its bits, and its
    /// sine: symbols highlighted together pulse in step, one after the other
    /// in a frame, and share it. Put back when a world starts.
    struct Pulse {
        uint32_t phaseBits;
        float sine;
    };
    static inline thread_local Pulse lastPulse;

    SlotItemEffects();

    void Start() override;
    /// Pulses the glow; hides it once the highlight ends or the symbol spins again.
    void Update() override;
    /// Plays the symbol's sound and animates it in style `val`: 0 punch, 1 grow in
    /// width, 2 grow in height, any other value no movement.
    void Highlight(int val) override;
    void UnHighlight() override;
    /// A quarter turn back into place (available by name).
    void DoAnimation();

private:
    /// The symbol's scale as its template made it; every highlight starts
    /// from it, so an animation cut short never leaves the symbol distorted.
    platform::Vector3 restScale_ = platform::Vector3::one();
    float glowTime_ = 0;
};

}  // namespace game
