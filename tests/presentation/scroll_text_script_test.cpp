/*
 * Checks the rolling of a number shown in a TextMesh, from the first value to the exact target.
 * Scroll puts a ScrollTextScript on the text's object, and the script removes itself when the roll
 * ends, so its absence is the sign of completion. The world runs frame by frame, and each expected
 * result is read only after enough frames for the whole roll.
 */
#include "core/format_thousands.h"
#include "presentation/scroll_text_script.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/ui/audio_source.h"
#include "support/game_world_test.h"

namespace {

class ScrollTextTest : public testing_support::GameWorldTest {};

TEST_F(ScrollTextTest, RollsInTicksOfEightyMillisecondsAndLandsExactly) {
    struct Case {
        double from, to;
        float duration;
        // The duration times 12.5, rounded up: 1.0 s gives 12.5 and so 13, while 2.0 s gives 25. A
        // roll with no distance or no duration still ticks once.
        int ticks;  // 12.5 per second
    };
    const Case cases[] = {
        {0, 100, 1.0f, 13},
        {1250, 100, 1.0f, 13},
        {0, INT32_MAX, 2.0f, 25},
        {INT32_MAX, INT32_MIN, 1.0f, 13},
        {40, 40, 1.0f, 1},
        {0, 75, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        platform::GameObject* go = world.CreateGameObject("Amount");
        auto* text = go->AddComponent<platform::TextMesh>();
        auto* click = go->AddComponent<platform::AudioSource>();
        click->clip = "tick";
        game::ScrollTextScript::Scroll(text, c.from, c.to, c.duration, 0.0f, click);
        // Sixty frames for each second of duration plus 20 to spare: 1.0 s runs 80 frames, and a
        // zero duration still gets 20.
        Frames(static_cast<int>(c.duration * 60) + 20);
        EXPECT_EQ(text->text, game::FormatThousands(static_cast<int64_t>(c.to)));
        EXPECT_EQ(click->playCount(), c.ticks);
        EXPECT_EQ(go->GetComponent<game::ScrollTextScript>(), nullptr);
    }
}

TEST_F(ScrollTextTest, ANewRollOnARollingTextTakesItOver) {
    platform::GameObject* go = world.CreateGameObject("Amount");
    auto* text = go->AddComponent<platform::TextMesh>();
    game::ScrollTextScript::Scroll(text, 0, 1000, 1.0f, 0.0f);
    // Half of the first roll's sixty frames, so the second call finds it still under way.
    Frames(30);
    game::ScrollTextScript::Scroll(text, 500, 0, 1.0f, 0.0f);
    EXPECT_EQ(go->GetComponentsInChildren<game::ScrollTextScript>().size(), 1u);
    Frames(80);
    // Ending on 0 shows that the first roll, heading for 1000, no longer writes to the text.
    EXPECT_EQ(text->text, "0");
    EXPECT_TRUE(go->GetComponentsInChildren<game::ScrollTextScript>().empty());
}

}  // namespace
