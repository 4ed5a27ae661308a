#include "apps/support/sim_runner.h"

#include <atomic>

#include "apps/support/session_pool.h"
#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "slots/column_manager.h"

namespace app {

namespace {

// Every session starts with this balance, far from the 32-bit limits, so that
// the balance never saturates and every credit is seen in full.
constexpr int32_t kSessionBalance = 1'000'000'000;
// A session that makes no progress for this long (game time) is given up.
constexpr double kSessionGiveUpSeconds = 600;

}  // namespace

uint64_t SimRunner::SessionSeed(uint64_t seed, int64_t index) {
    // splitmix64 of the pair: neighbouring sessions get unrelated generators.
    uint64_t z = seed + 0x9E3779B97F4A7C15ull * (static_cast<uint64_t>(index) + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

SimPlayer::Tally SimRunner::RunSession(int64_t index, int64_t spins, std::atomic<int64_t>* spinsPlayed) const {
    using namespace platform;
    // A fresh game: the game's statics start over like a new process.
    scenes::ResetGameWorld();
    SimPlayer::Tally tally;
    {
        World world(World::Options{"", SessionSeed(options_.seed, index)});
        world.SetClock(std::make_unique<Clock>(Clock::Fixed(DateTime(2025, 1, 1, 12, 0, 0), TimeZone::Fixed(0))));
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        world.prefs().SetInt("Coins Left", kSessionBalance);
        world.prefs().SetInt("Turbo", options_.turbo ? 1 : 0);
        scenes::RegisterAllScenes(world, data_);
        game::Game::currentTheme = options_.theme;
        world.scenes().LoadScene("Game Play");

        SimPlayer player(options_.lines, options_.bet);
        const float step = world.fixedStep();
        int64_t lastSpins = 0;
        double lastProgress = 0;
        for (;;) {
            world.Frame(step);
            player.Act();
            const auto& t = player.tally();
            if (t.spins >= spins) {
                player.SetSpinning(false);
                if (player.Idle()) break;
            }
            if (t.spins != lastSpins) {
                if (spinsPlayed) spinsPlayed->fetch_add(t.spins - lastSpins, std::memory_order_relaxed);
                lastSpins = t.spins;
                lastProgress = Time::time();
                // The log keeps every line; a long session must not grow it without end
                // (between spins it grows by at most what the give-up time lets through).
                if (Log::All().size() > 4096) Log::Clear();
            } else if (Time::time() - lastProgress > kSessionGiveUpSeconds) {
                Log::Error("session " + std::to_string(index) + " made no progress for " +
                           std::to_string(kSessionGiveUpSeconds) + " s; given up");
                break;
            }
        }
        tally = player.tally();
        world.Quit();
    }
    Log::Clear();
    return tally;
}

SimRunner::Result SimRunner::Run(const std::function<void(int64_t)>& progress) const {
    Result result;
    std::atomic<int64_t> done{0};
    // A thread's totals and spread: exact sums, so the order of the sessions does not matter.
    struct Totals {
        SimPlayer::Tally tally;
        SessionSpread spread;
    };
    const std::function<void(int64_t, int64_t, Totals&)> play = [&](int64_t i, int64_t spins, Totals& totals) {
        platform::Log::SetQuiet(true);
        const SimPlayer::Tally tally = RunSession(i, spins, &done);
        totals.tally.Add(tally);
        totals.spread.Add(tally.bet, tally.credited);
    };
    const std::function<void(const Totals&)> merge = [&](const Totals& totals) {
        result.total.Add(totals.tally);
        result.spread.Merge(totals.spread);
    };
    result.seconds = SessionPool::Run(options_, done, progress, play, merge);
    return result;
}

}  // namespace app
