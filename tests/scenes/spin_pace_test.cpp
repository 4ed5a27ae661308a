// Quick stop and turbo as the player meets them: a second press stops the
// reels at once on the window they were turning to, and turbo is a choice the
// player makes and keeps. The long seeded comparison of whole sessions is in
// spin_pace_comparison_test.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "apps/support/sim_player.h"
#include "core/game.h"
#include "forced_windows.h"
#include "platform/prefs/prefs_store.h"
#include "platform/time/frame_time.h"
#include "slots/column_manager.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

// A window that pays nothing, so that the controls come back at once.
constexpr testing_support::Window kWindow = testing_support::kLosing;

/// Game seconds from a spin press until the rightmost reel has stopped.
double SecondsToStop(SceneHarness& h, platform::KeyCode secondPress) {
    const double start = platform::Time::time();
    EXPECT_TRUE(h.Press("Spin Button"));
    h.Run(0.3);
    EXPECT_TRUE(game::SlotManager::instance->isSpinning);
    if (secondPress != platform::KeyCode::None) h.Key(secondPress);
    for (int i = 0; i < 600 && game::SlotManager::instance->isSpinning; ++i) h.Frames(1);
    return platform::Time::time() - start;
}

/// Runs until the controls are back (collecting any panel as the simulator does).
bool ControlsBack(SceneHarness& h) {
    app::SimPlayer player;
    player.SetSpinning(false);
    for (int i = 0; i < 60 * 60; ++i) {
        h.Frames(1);
        player.Act();
        if (player.Idle()) return true;
    }
    return false;
}

TEST(SpinPace, SpaceOrEnterDuringTheSpinStopsTheReelsAtOnceOnTheSameWindow) {
    for (platform::KeyCode key : {platform::KeyCode::None, platform::KeyCode::Space, platform::KeyCode::Return}) {
        SCOPED_TRACE(static_cast<int>(key));
        SceneHarness h;
        h.LoadGamePlay(game::Themes::Vegas);
        h.Force(kWindow);
        const double seconds = SecondsToStop(h, key);
        // Unhurried the last reel turns for about 3.2 s; hurried it stops within a few frames.
        if (key == platform::KeyCode::None)
            EXPECT_GT(seconds, 3.0);
        else
            EXPECT_LT(seconds, 0.6);
        ASSERT_TRUE(ControlsBack(h));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                EXPECT_EQ(game::ColumnManager::instance->GetSlotItemAt(c, r)->animationIndex, kWindow[r][c]);
        // One spin was charged, and the second press started none.
        EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);
    }
}

TEST(SpinPace, TurboIsOffUntilTKeyTurnsItOnAndTheChoiceIsKept) {
    const std::string store = ::testing::TempDir() + "/turbo_store.db";
    std::filesystem::remove(store);
    SceneHarness::Options options;
    options.prefsPath = store;
    double normal = 0;
    {
        SceneHarness h(options);
        h.LoadGamePlay(game::Themes::Farm);
        h.Force(kWindow);
        normal = SecondsToStop(h, platform::KeyCode::None);
        ASSERT_TRUE(ControlsBack(h));
        h.Key(platform::KeyCode::T);
        EXPECT_EQ(h.world.prefs().GetInt("Turbo", 0), 1);
    }
    {
        SceneHarness h(options);
        h.LoadGamePlay(game::Themes::Farm);
        h.Force(kWindow);
        EXPECT_LT(SecondsToStop(h, platform::KeyCode::None), normal * 0.6);
        ASSERT_TRUE(ControlsBack(h));
        h.Key(platform::KeyCode::T);
        EXPECT_EQ(h.world.prefs().GetInt("Turbo", 1), 0);
    }
    std::filesystem::remove(store);
}

}  // namespace
