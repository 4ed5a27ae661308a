// What a player does with a win: the double-up opens only once the winning
// lines have been shown (Space brings it sooner), its keys collect and guess,
// and the setting "collect wins at once" pays a win with no panel at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "bonus/wheel_game.h"
#include "core/game.h"
#include "forced_windows.h"
#include "platform/prefs/prefs_store.h"
#include "presentation/line_animation_script.h"
#include "support/scene_harness.h"
#include "slots/line_item.h"
#include "slots/slot_manager.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;

// Three of symbol 3 from the left on row 0: a small win on a few lines, which the card gamble takes.
constexpr testing_support::Window kSmallWin{{{3, 3, 3, 5, 6}, {1, 2, 4, 5, 6}, {4, 5, 6, 7, 8}}};

// Three of symbol 3 on row 0 and three of symbol 2 on row 2: two lines pay.
constexpr testing_support::Window kTwoLines{{{3, 3, 3, 5, 6}, {1, 0, 4, 5, 6}, {2, 2, 2, 7, 8}}};

game::SlotManager& Slots() { return *game::SlotManager::instance; }
bool GambleOpen() { return Slots().gamblingCanvas->activeSelf(); }
game::WheelGame& Gamble() { return *Slots().gamblingWheel->GetComponent<game::WheelGame>(); }

/// Spins onto the small win and runs until the card gamble holds it; the
/// line texts shown before it opened go into `shown`.
void SpinToGamble(SceneHarness& h, std::set<std::string>* shown = nullptr, const testing_support::Window& window = kSmallWin) {
    h.Force(window);
    ASSERT_TRUE(h.Press("Spin Button"));
    for (int i = 0; i < 60 * 20 && !GambleOpen(); ++i) {
        h.Frames(1);
        if (shown) shown->insert(h.Text("Per Line Win Text"));
    }
    ASSERT_TRUE(GambleOpen());
    h.Run(0.3);  // slid in
}

TEST(WinChoice, TheDoubleUpOpensOnceEveryWinningLineHasBeenNamed) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    std::set<std::string> shown;
    SpinToGamble(h, &shown, kTwoLines);
    const auto& lines = game::LineAnimationScript::instance->rewardedLines;
    ASSERT_GE(lines.size(), 2u);
    ASSERT_LT(Slots().currentSpinWinningAmount, 200);  // no popup
    for (const auto& line : lines)
        EXPECT_TRUE(shown.count("Line " + std::to_string(line->lineNumberIndex + 1) + " pays " +
                                std::to_string(line->totalWin)))
            << line->lineNumberIndex;
}

TEST(WinChoice, SpaceWhileTheLinesAreShownBringsTheDoubleUpAtOnce) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force(kSmallWin);
    ASSERT_TRUE(h.Press("Spin Button"));
    // The stop comes after about 3.4 s, the lines are read a second later and
    // the panel would open 1.25 s after that: it waits for the lines instead.
    h.Run(6.5);
    ASSERT_FALSE(GambleOpen());
    h.Key(platform::KeyCode::Space);
    h.Run(0.2);
    EXPECT_TRUE(GambleOpen());
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);  // the key started no spin
}

TEST(WinChoice, TheDoubleUpsKeysGuessAndCollect) {
    using platform::KeyCode;
    for (KeyCode key : {KeyCode::R, KeyCode::B, KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3, KeyCode::Digit4,
                        KeyCode::Space, KeyCode::Return, KeyCode::Escape}) {
        SCOPED_TRACE(static_cast<int>(key));
        SceneHarness h;
        h.LoadGamePlay(Themes::Casino);
        SpinToGamble(h);
        const int32_t stake = Gamble().bet;
        h.Key(key);
        const bool guess = key != KeyCode::Space && key != KeyCode::Return && key != KeyCode::Escape;
        if (guess) {
            // A guess wins (twice the stake for a colour, four times for a suit) or loses it.
            const int32_t now = Gamble().bet;
            const int32_t won = key == KeyCode::R || key == KeyCode::B ? 2 * stake : 4 * stake;
            EXPECT_TRUE(now == won || now == 0) << now;
            continue;
        }
        // The others collect and close the panel; Escape leaves the machine no sooner.
        h.Run(0.5);
        EXPECT_FALSE(GambleOpen());
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + stake);
        EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Game Play");
    }
}

TEST(WinChoice, CollectWinsAtOnceIsOffUntilSwitchedOnAndThenPaysWithoutAPanel) {
    const std::string store = ::testing::TempDir() + "/win_choice.db";
    std::filesystem::remove(store);
    SceneHarness::Options options;
    options.prefsPath = store;
    {
        SceneHarness h(options);
        testing_support::AnswerReminderQuestion(h.world);
        h.LoadScene("Main Menu");
        testing_support::AnswerReminderQuestion(h.world);
        ASSERT_TRUE(h.Press("Settings Button"));
        ASSERT_TRUE(h.Press("Options Tab"));
        EXPECT_EQ(h.world.prefs().GetInt("CollectWinsAtOnce", 0), 0);
        ASSERT_TRUE(h.Press("Collect Wins Switch"));
        EXPECT_EQ(h.world.prefs().GetInt("CollectWinsAtOnce", 0), 1);
    }
    {
        SceneHarness h(options);
        h.LoadGamePlay(Themes::Casino);
        h.Force(kSmallWin);
        ASSERT_TRUE(h.Press("Spin Button"));
        h.Run(0.5);
        bool panelSeen = false;
        for (int i = 0; i < 60 * 10 && !h.ControlsEnabled(); ++i) {
            h.Frames(1);
            panelSeen = panelSeen || Slots().IsPanelOpen();
        }
        EXPECT_FALSE(panelSeen);
        const int32_t win = Slots().currentSpinWinningAmount;
        ASSERT_GT(win, 0);
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + win);
        EXPECT_EQ(h.world.prefs().GetInt("Coins Left", 0), 50000 - 100 + win);
    }
    std::filesystem::remove(store);
}

}  // namespace
