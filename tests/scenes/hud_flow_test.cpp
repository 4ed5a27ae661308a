// The HUD, the line animation, the pay-table viewer and the tutorial as a
// player meets them: pressed through the pointer on the built scene.
#include <gtest/gtest.h>

#include <vector>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "presentation/line_animation_script.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/tutorial_script_game_play.h"
#include "slots/line_item.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/scene_harness.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;

/// Presses a HUD control and lets its delayed call (0.1 s) and the total's roll (1 s) run.
void PressAndWait(SceneHarness& h, const std::string& name, double seconds = 0.15) {
    ASSERT_TRUE(h.Press(name)) << name;
    h.Run(seconds);
}

TEST(HudFlow, TheControlsStopAtTheirLimitsAndStillAnswer) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Witch);
    h.Run(1.1);
    EXPECT_EQ(h.Text("Enabled Line Text"), "25");
    EXPECT_EQ(h.Text("Bet Amount Text"), "4");
    EXPECT_EQ(h.Text("Total Bet Amount Text"), "100");
    EXPECT_EQ(h.Text("Wining Amount Text"), "0");
    EXPECT_EQ(h.Text("Per Line Win Text"), "Playing 25 Lines ( Total Bet = 100 )");

    // From the step 25: 50, 100, 150, then 150 stays.
    for (const char* shown : {"50", "100", "150", "150"}) {
        PressAndWait(h, "BetPlus Button");
        EXPECT_EQ(h.Text("Bet Amount Text"), shown);
    }
    const int taps = h.Played("sfx/buttonTapSound");
    PressAndWait(h, "LinePlus Button");  // at 25 lines: nothing but the sound and the reset
    EXPECT_EQ(h.Text("Enabled Line Text"), "25");
    EXPECT_EQ(h.Played("sfx/buttonTapSound"), taps + 1);
    for (int i = 0; i < 30; ++i) PressAndWait(h, "LineMinus Button", 0.12);
    EXPECT_EQ(h.Text("Enabled Line Text"), "1");
    EXPECT_EQ(game::SlotManager::instance->noOfLinesSelected, 1);
    h.Run(1.1);
    EXPECT_EQ(h.Text("Total Bet Amount Text"), "150");
    PressAndWait(h, "MaxLine Button", 1.2);
    EXPECT_EQ(h.Text("Enabled Line Text"), "25");
    EXPECT_EQ(h.Text("Total Bet Amount Text"), "3,750");
    EXPECT_EQ(h.Played("sfx/MaxLineButtonSound"), 1);
}

TEST(HudFlow, TheLineAnimationNamesEachWinningLineInOrder) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Egypt);
    // Line 1 (row 1) five of symbol 0, and row 0 three of symbol 8 from the left.
    h.Force({{{8, 8, 8, 1, 2}, {0, 0, 0, 0, 0}, {3, 4, 5, 6, 7}}});
    ASSERT_TRUE(h.Press("Spin Button"));
    std::vector<std::string> shown;
    for (int i = 0; i < 60 * 30; ++i) {
        h.Frames(1);
        const std::string t = h.Text("Per Line Win Text");
        if (t.rfind("Line ", 0) == 0 && (shown.empty() || shown.back() != t)) shown.push_back(t);
    }
    // Reasoned from the data: with no wild in the window a line pays the run of
    // its leftmost symbol, by the pay table's row 5 - run, times the bet of 4.
    const auto& data = *scenes::GameData::Default();
    const auto& theme = data.themes[static_cast<size_t>(Themes::Egypt)];
    const int window[3][5] = {{8, 8, 8, 1, 2}, {0, 0, 0, 0, 0}, {3, 4, 5, 6, 7}};
    std::vector<std::string> expected;
    for (size_t i = 0; i < data.lines.size(); ++i) {
        const auto& rows = data.lines[i].rowIndex;
        const int first = window[rows[0]][0];
        int run = 1;
        while (run < 5 && window[rows[static_cast<size_t>(run)]][run] == first) ++run;
        const auto& table = theme.items[static_cast<size_t>(first)];
        const size_t row = static_cast<size_t>(5 - run);
        const int pays = row < table.size() ? game::PayTable::RowValue(table[row]) : 0;
        if (pays > 0) expected.push_back("Line " + std::to_string(i + 1) + " pays " + std::to_string(pays * 4));
    }
    ASSERT_GE(expected.size(), 2u);
    // The cycle repeats: the first pass names every winning line in payline order.
    ASSERT_GE(shown.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + static_cast<long>(expected.size())), expected);
}

TEST(HudFlow, TheTutorialRunsThroughThePayTableToItsEnd) {
    SceneHarness::Options options;
    options.tutorialDone = false;
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Zombie);
    ASSERT_TRUE(game::TutorialScriptGamePlay::instance);
    auto& tutorial = testing_support::Found(game::TutorialScriptGamePlay::instance.get(), "the tutorial");
    const auto& texts = scenes::GameData::Default()->instructionText;
    h.Run(2.1);
    EXPECT_EQ(h.Text("Tutorial Text"), texts[0]);
    const char* arrows[] = {"Line Arrow", "Bet Arrow", "PayTable Arrow"};
    for (int step = 1; step <= 3; ++step) {
        ASSERT_TRUE(h.Press("Tutorial")) << step;
        h.Run(2.1);
        EXPECT_EQ(tutorial.instructionIndex, step);
        EXPECT_EQ(h.Text("Tutorial Text"), texts[static_cast<size_t>(step)]);
        EXPECT_TRUE(h.Active(arrows[step - 1]));
    }
    // Step 3 names the pay-table button by the caption it shows.
    EXPECT_NE(texts[3].find(h.Text("PayTable Button Caption")), std::string::npos) << texts[3];
    // Step 3: the tutorial no longer takes taps; the pay-table button is in front.
    EXPECT_FALSE(h.Press("Tutorial"));
    PressAndWait(h, "PayTable Button", 1.1);
    ASSERT_TRUE(game::PayTablePopupScript::instance);
    EXPECT_FALSE(h.Active("Tutorial Text"));
    PressAndWait(h, "PayTable Next Button");
    PressAndWait(h, "PayTable Next Button");
    EXPECT_EQ(game::PayTablePopupScript::instance->counter, 2);
    EXPECT_TRUE(h.Active("Pay Table Page 3"));
    EXPECT_FALSE(h.Active("PayTable Next Button"));
    PressAndWait(h, "PayTable Close Button", 1.2);
    EXPECT_FALSE(game::PayTablePopupScript::instance);
    EXPECT_EQ(tutorial.instructionIndex, 4);
    EXPECT_TRUE(h.Active("Spin Arrow"));
    h.Run(2.1);
    ASSERT_TRUE(h.Press("Tutorial"));
    h.Run(0.1);
    EXPECT_EQ(h.world.prefs().GetInt("Instruction Shown Game Play", 0), 1);
    EXPECT_FALSE(h.Exists("Tutorial"));
}

}  // namespace

namespace {

TEST(HudFlow, ThePayTableTakesEveryPressFromItsFirstFrameAndGivesThemBackWhenClosed) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Witch);
    h.Run(1.1);
    const int32_t coins = game::Game::noOfCoinsLeft;
    const char* controls[] = {"Spin Button",      "MaxLine Button", "LinePlus Button", "LineMinus Button",
                              "BetPlus Button",   "BetMinus Button", "Back Button",    "PayTable Button"};
    ASSERT_TRUE(h.Press("PayTable Button"));
    // Before the pages show (the press's 0.1 s) and while they slide in, no
    // other control takes a press. Before they show the press reaches the
    // control (true) and is refused there; once they show, nothing is reached.
    h.Run(0.05);
    for (const char* control : controls) h.Press(control);
    h.Run(0.1);
    for (double at : {0.15, 0.4, 0.8}) {
        for (const char* control : controls) EXPECT_FALSE(h.Press(control)) << control << " at " << at << " s";
        h.Run(0.25);
    }
    EXPECT_EQ(game::Game::noOfCoinsLeft, coins);
    EXPECT_EQ(h.Text("Enabled Line Text"), "25");
    EXPECT_EQ(h.Text("Bet Amount Text"), "4");
    // Closed, the machine answers at once while the pages slide away: the
    // pay table opens again at the first press.
    ASSERT_TRUE(h.Press("PayTable Close Button"));
    h.Run(0.1);
    ASSERT_TRUE(h.Press("PayTable Button"));
    h.Run(1.1);
    EXPECT_TRUE(game::PayTablePopupScript::instance);
    EXPECT_TRUE(h.Active("Pay Table Page 1"));
}

TEST(HudFlow, ThePressThatCameFirstDecidesWhenTwoControlsArePressedAtOnce) {
    // Each press reaches its control 0.1 s later; a second control pressed in
    // between is refused, so the machine is never left mid-spin and no spin
    // starts under a viewer.
    struct Case {
        const char* first;
        const char* second;
        const char* scene;
        int32_t charged;
    } cases[] = {{"Back Button", "Spin Button", "Main Menu", 0},
                 {"Spin Button", "Back Button", "Game Play", 100},
                 {"Spin Button", "PayTable Button", "Game Play", 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        SceneHarness h;
        h.LoadGamePlay(Themes::Witch);
        h.Run(1.1);
        const int32_t coins = game::Game::noOfCoinsLeft;
        ASSERT_TRUE(h.Press(c.first));
        h.Press(c.second);
        h.Run(0.5);
        EXPECT_EQ(h.world.scenes().GetActiveScene().name, c.scene);
        EXPECT_EQ(coins - game::Game::noOfCoinsLeft, c.charged);
        EXPECT_FALSE(game::PayTablePopupScript::instance);
    }
}

TEST(HudFlow, KeysPressTheControlsAsTheirButtonsWouldAndNeverThroughAPanel) {
    using platform::KeyCode;
    SceneHarness h;
    h.LoadGamePlay(Themes::Witch);
    h.Run(1.1);
    struct Case {
        KeyCode key;
        const char* lines;
        const char* bet;
    };
    // Lines start at 25 and the bet per line at 4 (the step after it is 25).
    for (const Case& c : {Case{KeyCode::DownArrow, "24", "4"}, Case{KeyCode::DownArrow, "23", "4"},
                          Case{KeyCode::UpArrow, "24", "4"}, Case{KeyCode::M, "25", "4"},
                          Case{KeyCode::RightArrow, "25", "50"}, Case{KeyCode::LeftArrow, "25", "25"},
                          Case{KeyCode::Minus, "25", "10"}, Case{KeyCode::Plus, "25", "25"}}) {
        SCOPED_TRACE(static_cast<int>(c.key));
        h.Key(c.key);
        h.Run(0.15);
        EXPECT_EQ(h.Text("Enabled Line Text"), c.lines);
        EXPECT_EQ(h.Text("Bet Amount Text"), c.bet);
    }
    h.Key(KeyCode::P);
    h.Run(1.2);  // slid in
    ASSERT_TRUE(game::PayTablePopupScript::instance);
    // The pay table lies over the controls: their keys do nothing now.
    h.Key(KeyCode::DownArrow);
    h.Key(KeyCode::A);
    h.Run(0.3);
    EXPECT_EQ(h.Text("Enabled Line Text"), "25");
    EXPECT_FALSE(h.Active("Autospin Panel"));
}

}  // namespace
