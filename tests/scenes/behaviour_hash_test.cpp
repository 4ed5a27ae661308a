// A fixed fingerprint of the whole game after a seeded run of spins: any change
// of behaviour (draws, pays, timings, panels, rank, jackpots, configuration)
// changes it. When a change is meant, update the expected value below with the
// one the failure prints, and say so in the change.
#include <gtest/gtest.h>

#include <sstream>

#include "apps/support/sim_player.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "slots/column_manager.h"
#include "slots/slot_item.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

uint64_t Fnv1a(const std::string& s) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

std::string StateAfterSpins(game::Themes theme, uint64_t seed, int spins) {
    SceneHarness::Options options;
    options.seed = seed;
    SceneHarness h(options);
    h.LoadGamePlay(theme);
    app::SimPlayer player(25, 4);
    for (int i = 0; i < 60 * 60 * 60; ++i) {
        h.Frames(1);
        player.Act();
        if (player.tally().spins >= spins) {
            player.SetSpinning(false);
            if (player.Idle()) break;
        }
    }
    const auto& t = player.tally();
    std::ostringstream s;
    s << "spins " << t.spins << " free " << t.freeSpins << " bet " << t.bet << " credited " << t.credited << " hits "
      << t.hits << " lines " << t.lineWins << " series " << t.freeSeries << " bonus " << t.bonusLines << " jackpots "
      << t.jackpots << " panels " << t.gambles << "/" << t.wheels << "/" << t.treasures << " classes";
    for (auto c : t.classes) s << " " << c;
    auto& prefs = h.world.prefs();
    s << " | balance " << game::Game::noOfCoinsLeft << " spent " << prefs.GetInt("TotalSpendings", 0) << " rank "
      << prefs.GetInt("UserRank", 0) << " points " << prefs.GetFloat("RankPoints", 0) << " spincount "
      << prefs.GetInt("SpinCount", 0) << " lastwin " << prefs.GetInt("LastWinAmm", 0) << " | window";
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) s << " " << game::ColumnManager::instance->GetSlotItemAt(c, r)->animationIndex;
    return s.str();
}

TEST(BehaviourHash, FortySeededSpinsOfTheCasinoMachineEndInTheSameState) {
    const std::string state = StateAfterSpins(game::Themes::Casino, 2024, 40);
    EXPECT_EQ(Fnv1a(state), 11965009165490536317ull) << state << "\nhash " << Fnv1a(state);
    // The same seed replays exactly.
    EXPECT_EQ(StateAfterSpins(game::Themes::Casino, 2024, 40), state);
}

}  // namespace
