// How a win and a level-up are celebrated on the machine: big wins count their
// amount up under the popup with coins raining and a tick, the symbols of the
// line on show glow, and a level-up names the level, its bonus and what it opens.
#include <gtest/gtest.h>

#include <string>

#include "core/game.h"
#include "support/found.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/audio_source.h"
#ifdef SLOTS_HAVE_SDL
#include "platform/sdl/sdl_offscreen.h"
#endif
#include "presentation/coin_shower.h"
#include "core/format_thousands.h"
#include "presentation/game_effects.h"
#include "presentation/slot_item_effects.h"
#include "presentation/win_count_up.h"
#include "support/scene_harness.h"
#include "scenes/art/game_art.h"
#include "slots/column_manager.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;

// Drops the group separators, so "123,456" gives 123456. A text without digits gives -1, which no
// real amount shares, so an empty label can't pass for a count of 0.
int64_t Digits(const std::string& text) {
    std::string d;
    for (char c : text)
        if (c >= '0' && c <= '9') d += c;
    return d.empty() ? -1 : std::stoll(d);
}

TEST(WinCelebration, CountUpEasesFromNothingToTheWinAndLandsOnIt) {
    // The arguments are the win, the seconds gone and the seconds the count lasts. Time past the
    // end, such as 9 s of 2, stays on the win instead of running beyond it.
    EXPECT_EQ(game::WinCountUp::ShownAt(5000, 0, 2), 0);
    EXPECT_EQ(game::WinCountUp::ShownAt(5000, 2, 2), 5000);
    EXPECT_EQ(game::WinCountUp::ShownAt(5000, 9, 2), 5000);
    EXPECT_EQ(game::WinCountUp::ShownAt(5000, 1, 0), 5000);  // no time to count: shown at once
    EXPECT_EQ(game::WinCountUp::ShownAt(INT32_MAX, 1.999f, 2), game::WinCountUp::ShownAt(INT32_MAX, 1.999f, 2));
    int32_t last = 0;
    for (float t = 0; t <= 2; t += 0.05f) {
        // The largest win is where the arithmetic could overflow. Since each value must be at
        // least the one before, starting from 0, a wrap to a negative number would be caught here.
        const int32_t v = game::WinCountUp::ShownAt(INT32_MAX, t, 2);
        EXPECT_GE(v, last) << t;
        EXPECT_LE(v, INT32_MAX);
        last = v;
    }
    // Eased out: most of the amount is counted in the first half.
    EXPECT_GT(game::WinCountUp::ShownAt(1000, 1, 2), 700);
}

TEST(WinCelebration, BigSuperBigAndJackpotPopupsCountTheWinUpWithCoinsAndATick) {
    // The effect is held as a pointer to a member function, so one body drives all three popups on
    // a fresh machine each.
    struct Case {
        const char* popup;
        void (game::GameEffects::*show)();
    } cases[] = {{"Big Win Popup", &game::GameEffects::ShowBigWinEffect},
                 {"Super Big Win Popup", &game::GameEffects::ShowSuperBigWinEffect},
                 {"Jackpot Popup", &game::GameEffects::ShowJeckPotEffect}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.popup);
        SceneHarness h;
        h.LoadGamePlay(Themes::Casino);
        // The amount has to be in place before the effect is shown, because that is what the popup
        // counts up to.
        game::SlotManager::instance->currentSpinWinningAmount = 123456;
        (game::GameEffects::instance.get()->*c.show)();
        h.Frames(2);
        ASSERT_TRUE(h.Exists(c.popup));
        EXPECT_EQ(h.Text("Win Amount Text"), "");  // nothing before the lettering shows
        // One second in, the count must be under way: above 0 and still short of the win. With the
        // 1.5 s run further down, about 2.5 s have passed, by which time it must have landed and
        // the tick gone quiet.
        h.Run(1.0);
        const int64_t midway = Digits(h.Text("Win Amount Text"));
        EXPECT_GT(midway, 0);
        EXPECT_LT(midway, 123456);
        auto& tick = testing_support::Found(h.Object("Win Amount").GetComponent<platform::AudioSource>(), "the tick");
        EXPECT_TRUE(tick.isPlaying());
        int falling = 0;
        // Coins that are not falling may stay in the list as inactive objects, so the active ones
        // are counted and not the size of the list.
        for (const auto& coin : testing_support::Found(h.Object("Coin Shower").GetComponent<game::CoinShower>(), "the shower").coins)
            falling += coin->activeSelf() ? 1 : 0;
        EXPECT_GT(falling, 5);
        h.Run(1.5);
        EXPECT_EQ(h.Text("Win Amount Text"), game::FormatThousands(123456));
        EXPECT_FALSE(tick.isPlaying());
        // The sound is started once for the whole count, not once for each amount shown.
        EXPECT_EQ(h.Played("sfx/win_count"), 1);
    }
}

TEST(WinCelebration, TheSymbolsOfTheLineOnShowGlowAndStopGlowingWhenTheReelsTurn) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Zombie);
    // Three of symbol 0 on the middle row: line 1 pays, nothing else does.
    h.Force({{{1, 2, 3, 4, 5}, {0, 0, 0, 6, 7}, {5, 4, 3, 2, 1}}});
    ASSERT_TRUE(h.SpinAndSettle());
    // The glow is a child object of its own that is switched on and off, so its active flag tells
    // whether the symbol glows.
    auto glowing = [](int reel, int row) {
        const auto* fx = game::ColumnManager::instance->GetSlotItemAt(reel, row)->GetComponent<game::SlotItemEffects>();
        return fx->glow->gameObject()->activeSelf();
    };
    bool seen = false;
    // Waits up to 480 frames and stops on the first one where reel 0's middle symbol glows, so
    // that the whole grid below is judged while the line is on show.
    for (int i = 0; i < 60 * 8 && !seen; ++i) {
        h.Frames(1);
        seen = glowing(0, 1);
    }
    ASSERT_TRUE(seen) << "the winning symbols never glowed";
    // Only the three paying symbols may glow. The 6 and 7 on the same row belong to the line but
    // not to the win, so they must stay dark.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(glowing(reel, row), row == 1 && reel < 3) << "reel " << reel << " row " << row;

    // From the frame after the spin request, before the later reels have started.
    ASSERT_TRUE(h.Press("Spin Button"));
    // The press is only a request, and the spin may begin some frames later; the wait is limited
    // to 60 frames so that a spin that never starts fails the assertion.
    for (int i = 0; i < 60 && !game::SlotManager::instance->isSpinning; ++i) h.Frames(1);
    ASSERT_TRUE(game::SlotManager::instance->isSpinning);
    h.Frames(1);
    // Four rows are checked, one more than the forced window has, so that no glow is left on the
    // symbol beyond it either.
    for (int reel = 0; reel < 5; ++reel)
        for (int row = 0; row < 4; ++row) EXPECT_FALSE(glowing(reel, row)) << "reel " << reel << " row " << row;
}

TEST(WinCelebration, ALevelUpShowsTheLevelItsBonusAndWhatItOpens) {
    // The default tables are copied before the ranks are changed, so the shared defaults stay as
    // they are for other tests.
    auto data = std::make_shared<scenes::GameData>(*scenes::GameData::Default());
    for (auto& r : data->userRanks) r.rankPointsRequired = 100;  // every spin ranks up
    // Ranks are stored from 0 and shown from 1: a spin at rank 0 reaches rank 1, which the popup
    // calls LEVEL 2.
    struct Case {
        int fromRank;
        const char* level;
        const char* opens;  // empty: the unlock line is hidden
    } cases[] = {{0, "LEVEL 2", "New background unlocked!"},
                 {1, "LEVEL 3", "New background unlocked!\nWitch unlocked!"},
                 {2, "LEVEL 4", ""},
                 {3, "LEVEL 5", "Zombie unlocked!"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SceneHarness::Options options;
        options.data = data;
        SceneHarness h(options);
        // The rank must be stored before the machine is loaded, so that the machine starts with
        // it.
        h.world.prefs().SetInt("UserRank", c.fromRank);
        h.LoadGamePlay(Themes::Casino);
        ASSERT_TRUE(h.Press("Spin Button"));
        // Half a second is long before the reels stop, so the level-up comes from making the spin
        // and not from its result.
        h.Run(0.5);
        ASSERT_TRUE(h.Exists("Rank Up Popup"));
        EXPECT_EQ(h.Text("Level Text"), c.level);
        // The bonus is that of the rank reached, not the one left: from rank 0 it is userRanks[1].
        // Reading it from the table keeps the test valid when the amounts change.
        const int32_t bonus = data->userRanks[static_cast<size_t>(c.fromRank + 1)].bonusCoins;
        EXPECT_EQ(h.Text("Reward Text"), "LEVEL BONUS +" + game::FormatThousands(bonus) + " COINS");
        // The conversion to std::string compares the characters; comparing the bare pointers would
        // compare addresses.
        EXPECT_EQ(h.Active("Unlock Text"), std::string(c.opens) != "");
        if (*c.opens) {
            EXPECT_EQ(h.Text("Unlock Text"), c.opens);
        }
    }
}

#ifdef SLOTS_HAVE_SDL
TEST(WinCelebration, TheLargestAmountAndTheLongestLevelUpFitTheirBoxes) {
    auto data = std::make_shared<scenes::GameData>(*scenes::GameData::Default());
    for (auto& r : data->userRanks) r.rankPointsRequired = 100;
    SceneHarness::Options options;
    options.data = data;
    SceneHarness h(options);
    h.world.prefs().SetInt("UserRank", 1);  // to level 3: a background and Witch
    h.LoadGamePlay(Themes::Casino);
    platform::sdl::SdlOffscreen img(scenes::GameArt());
    ASSERT_TRUE(img.ok());
    ASSERT_TRUE(h.Press("Spin Button"));
    h.Run(0.5);
    img.Render(h.world);
    // The message is evaluated only when the check fails, which means that the list has an entry,
    // so front() is valid there.
    EXPECT_TRUE(img.overflowingTexts().empty()) << img.overflowingTexts().front();

    // The largest 32-bit win is also the widest text, 13 characters with its commas. It is set by
    // hand, as no spin is needed to show the popup.
    game::SlotManager::instance->currentSpinWinningAmount = INT32_MAX;
    game::GameEffects::instance->ShowJeckPotEffect();
    // The count must have landed before the drawing, or a shorter amount would be measured; the
    // assertion on the text makes sure of that.
    h.Run(2.6);
    ASSERT_EQ(h.Text("Win Amount Text"), "2,147,483,647");
    img.Render(h.world);
    EXPECT_TRUE(img.overflowingTexts().empty()) << img.overflowingTexts().front();
}
#endif

}  // namespace
