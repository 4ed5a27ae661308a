// The glow behind a highlighted symbol: each pulses from its own highlight,
// however many glow at once.
#include <cmath>
#include <numbers>

#include "platform/time/frame_time.h"
#include "presentation/slot_item_effects.h"
#include "slots/column_manager.h"
#include "slots/slot_item.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

game::SlotItemEffects& EffectsAt(int reel, int row) {
    return *game::ColumnManager::instance->GetSlotItemAt(reel, row)->GetComponent<game::SlotItemEffects>();
}

float PulseAlpha(float seconds, float period) {
    const float k = 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * seconds / period);
    return 0.35f + 0.65f * k;
}

TEST(SymbolGlow, GlowsHighlightedAtDifferentTimesEachPulseFromTheirOwnStart) {
    SceneHarness h;
    h.LoadGamePlay(game::Themes::Casino);
    h.Frames(2);
    // Highlighted in turn: a with b in the same frame, c eleven frames later.
    game::SlotItemEffects& a = EffectsAt(0, 0);
    game::SlotItemEffects& b = EffectsAt(1, 0);
    game::SlotItemEffects& c = EffectsAt(2, 0);
    constexpr int kNoMove = 3;
    a.Highlight(kNoMove);
    b.Highlight(kNoMove);
    float early = 0, late = 0;
    for (int frame = 0; frame < 40; ++frame) {
        if (frame == 11) c.Highlight(kNoMove);
        h.Frames(1);
        early += platform::Time::deltaTime();
        if (frame >= 11) late += platform::Time::deltaTime();
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(a.glow->color.a, PulseAlpha(early, a.glowPeriod));
        EXPECT_FLOAT_EQ(b.glow->color.a, PulseAlpha(early, b.glowPeriod));
        if (frame >= 11) {
            EXPECT_FLOAT_EQ(c.glow->color.a, PulseAlpha(late, c.glowPeriod));
        }
    }
}

}  // namespace
