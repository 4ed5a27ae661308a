// Quick stop and turbo change how a spin is shown, never what it shows or
// pays: the same seeded session played normally, with a second spin press at
// random moments of every spin, and with turbo, rests on the same windows and
// pays the same lines, spin after spin (free spins, bonus rounds and the
// reels' lucky state included). 210,000 full-engine spins: this program is
// built on its own so that the test command can run it from the optimised
// build.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "apps/support/sim_player.h"
#include "platform/prefs/prefs_store.h"
#include "platform/time/frame_time.h"
#include "slots/slot_manager.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

enum class Pace { Normal, QuickStop, Turbo };

// Spins per machine and mode. The frames are long (outcomes do not depend on
// them), which keeps the run quick.
constexpr int kSpins = 10000;
constexpr float kStep = 0.1f;

struct Session {
    /// One line per evaluated spin: its window, then the pay of every line that won.
    std::vector<std::string> spins;
    /// Game seconds the session took, and the second presses that reached a turning reel.
    double seconds = 0;
    int quickStops = 0;
};

Session PlaySession(game::Themes theme, Pace pace) {
    SceneHarness::Options options;
    options.seed = 77;
    SceneHarness h(options);
    // Far from the 32-bit limits, so that no balance ever saturates.
    h.world.prefs().SetInt("Coins Left", 1'000'000'000);
    h.LoadGamePlay(theme);
    if (pace == Pace::Turbo) h.Key(platform::KeyCode::T);
    app::SimPlayer player(25, 4);
    // The moments of the second press: the test's own generator, never the game's.
    std::mt19937 moments(static_cast<uint32_t>(theme) + 1);
    std::uniform_real_distribution<float> when(0.0f, 3.2f);
    Session session;
    std::vector<std::string>& spins = session.spins;
    bool wasSpinning = false;
    float pressAt = -1;
    platform::Ref<game::SlotManager> watched;
    for (long frame = 0; frame < 10'000'000L; ++frame) {
        h.world.Frame(kStep);
        player.Act();
        game::SlotManager* slots = game::SlotManager::instance.get();
        if (!slots) continue;
        // A bonus round reloads the machine: each new one is watched from its start.
        if (slots != watched.get()) {
            watched = slots;
            slots->spinEvaluated.AddListener([&spins](const game::SpinRecord& spin) {
                std::ostringstream s;
                for (const auto& row : spin.window)
                    for (int symbol : row) s << symbol << ' ';
                s << '|';
                for (const auto& line : spin.lines) s << ' ' << line.line << ':' << line.pay;
                spins.push_back(s.str());
            });
        }
        if (slots->isSpinning && !wasSpinning) pressAt = when(moments);
        if (pace == Pace::QuickStop && slots->isSpinning && pressAt >= 0 && (pressAt -= kStep) < 0)
            session.quickStops += h.Press("Spin Button") ? 1 : 0;
        wasSpinning = slots->isSpinning;
        // An impatient player: the win's panel comes without waiting for its lines.
        if (slots->WinWaitsForLines()) h.Key(platform::KeyCode::Space);
        if (player.tally().spins >= kSpins) {
            player.SetSpinning(false);
            if (player.Idle()) break;
        }
    }
    session.seconds = platform::Time::time();
    return session;
}

class SpinPaceTest : public ::testing::TestWithParam<game::Themes> {};

TEST_P(SpinPaceTest, QuickStopAndTurboRestOnTheSameWindowsAndPays) {
    const Session normal = PlaySession(GetParam(), Pace::Normal);
    ASSERT_GE(normal.spins.size(), static_cast<size_t>(kSpins));
    for (Pace pace : {Pace::QuickStop, Pace::Turbo}) {
        SCOPED_TRACE(pace == Pace::Turbo ? "turbo" : "quick stop");
        const Session other = PlaySession(GetParam(), pace);
        // The pace took effect: the session went by sooner.
        EXPECT_LT(other.seconds, normal.seconds * 0.9);
        if (pace == Pace::QuickStop) {
            EXPECT_GT(other.quickStops, kSpins / 2);
        }
        ASSERT_EQ(other.spins.size(), normal.spins.size());
        for (size_t i = 0; i < normal.spins.size(); ++i) ASSERT_EQ(other.spins[i], normal.spins[i]) << "spin " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMachine, SpinPaceTest,
                         ::testing::Values(game::Themes::Casino, game::Themes::Farm, game::Themes::Egypt,
                                           game::Themes::Retro, game::Themes::Vegas, game::Themes::Witch,
                                           game::Themes::Zombie),
                         [](const auto& info) { return std::string(game::ThemeName(info.param)); });

}  // namespace
