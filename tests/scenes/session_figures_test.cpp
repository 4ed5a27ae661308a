// The session figures as the player reads them in their panel: what this
// visit spun, staked and won, and the last twenty spins, newest first.
#include <gtest/gtest.h>

#include "forced_windows.h"
#include "platform/prefs/prefs_store.h"
#include "support/scene_harness.h"
#include "slots/slot_manager.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;

/// Spins onto `window` (wins are paid at once) and waits for the controls; the spin's win.
int32_t Spin(SceneHarness& h, const testing_support::Window& window) {
    h.Force(window);
    EXPECT_TRUE(h.Press("Spin Button"));
    h.Run(0.5);
    for (int i = 0; i < 60 * 20 && !h.ControlsEnabled(); ++i) h.Frames(1);
    return game::SlotManager::instance->currentSpinWinningAmount;
}

TEST(SessionFigures, ThePanelShowsTheVisitsFiguresAndItsLastSpinsNewestFirst) {
    SceneHarness h;
    h.world.prefs().SetInt("CollectWinsAtOnce", 1);
    h.LoadGamePlay(Themes::Farm);
    EXPECT_EQ(h.Text("Session Last Spins Text"), "No spins yet.");
    Spin(h, testing_support::kLosing);
    const int32_t win = Spin(h, testing_support::kFiveOfSymbol0);
    Spin(h, testing_support::kLosing);
    ASSERT_GT(win, 0);

    ASSERT_TRUE(h.Press("Session Button"));
    h.Run(0.2);
    ASSERT_TRUE(h.Active("Session Panel"));
    char percent[32];
    std::snprintf(percent, sizeof percent, "%.1f %%", 100.0 * win / 300);
    EXPECT_EQ(h.Text("Session Summary Text"), "Spins: 3\nStaked: 300\nWon: " + std::to_string(win) + "\nReturn: " +
                                                  percent + "\nBiggest win: " + std::to_string(win));
    const std::string rows = h.Text("Session Last Spins Text");
    EXPECT_EQ(rows.rfind("#3  0-3-6-0-3 | 1-4-7-1-4 | 2-5-8-2-5   lines: none   pays 0", 0), 0u) << rows;
    EXPECT_NE(rows.find("#2  1-2-3-4-5 | 0-0-0-0-0 | 3-4-5-1-2   lines: 1 ("), std::string::npos) << rows;
    EXPECT_NE(rows.find("pays " + std::to_string(win)), std::string::npos) << rows;
    // The panel lets no press through, and Escape closes it without leaving the machine.
    EXPECT_FALSE(h.Press("Spin Button"));
    h.Key(platform::KeyCode::Escape);
    EXPECT_FALSE(h.Active("Session Panel"));
    EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Game Play");
}

TEST(SessionFigures, OnlyTheLastTwentySpinsAreKept) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Farm);
    for (int i = 0; i < 22; ++i) Spin(h, testing_support::kLosing);
    const std::string rows = h.Text("Session Last Spins Text");
    EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n') + 1, 20);
    EXPECT_EQ(rows.rfind("#22 ", 0), 0u);
    EXPECT_NE(rows.find("#3 "), std::string::npos);
    EXPECT_EQ(rows.find("#2 "), std::string::npos);
    EXPECT_EQ(h.Text("Session Summary Text").rfind("Spins: 22\nStaked: 2,200\n", 0), 0u);
}

TEST(SessionFigures, TheTimePlayedCountsWholeSecondsMinutesAndHours) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Farm);
    EXPECT_EQ(h.Text("Session Time Text"), "Time played: 0:00:00");
    // Each step is run on from the last; the times are those played since the machine opened.
    struct Step {
        double to;
        const char* shown;
    };
    double at = 0;
    for (const Step step : {Step{9.5, "0:00:09"}, Step{61.2, "0:01:01"}, Step{3599.5, "0:59:59"},
                            Step{3600.5, "1:00:00"}, Step{36000 + 11 * 60 + 30.5, "10:11:30"}}) {
        h.Run(step.to - at);
        at = step.to;
        EXPECT_EQ(h.Text("Session Time Text"), std::string("Time played: ") + step.shown);
    }
}

}  // namespace
