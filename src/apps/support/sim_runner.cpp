#include "apps/support/sim_runner.h"

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>
#include <vector>

#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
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
    game::Game::RestoreStartValues();
    game::ColumnManager::forcedWindow.reset();
    Log::Clear();
    SimPlayer::Tally tally;
    {
        World world(World::Options{"", SessionSeed(options_.seed, index)});
        world.SetClock(std::make_unique<Clock>(Clock::Fixed(DateTime(2025, 1, 1, 12, 0, 0), TimeZone::Fixed(0))));
        world.prefs().SetInt("Instruction Shown Game Play", 1);
        world.prefs().SetInt("Coins Left", kSessionBalance);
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
            } else if (Time::time() - lastProgress > kSessionGiveUpSeconds) {
                Log::Error("session " + std::to_string(index) + " made no progress for " +
                           std::to_string(kSessionGiveUpSeconds) + " s; given up");
                break;
            }
            // The log keeps every line; a long session must not grow it without end.
            if (Log::All().size() > 4096) Log::Clear();
        }
        tally = player.tally();
        world.Quit();
    }
    Log::Clear();
    return tally;
}

SimRunner::Result SimRunner::Run(const std::function<void(int64_t)>& progress) const {
    const int64_t sessions = (options_.spins + options_.session - 1) / options_.session;
    Result result;
    std::mutex resultMutex;
    std::atomic<int64_t> next{0};
    std::atomic<int64_t> done{0};
    std::atomic<int> finished{0};
    auto work = [&] {
        platform::Log::SetQuiet(true);
        SimPlayer::Tally total;
        SessionSpread spread;
        for (int64_t i; (i = next.fetch_add(1)) < sessions;) {
            const int64_t spins = std::min(options_.session, options_.spins - i * options_.session);
            const SimPlayer::Tally tally = RunSession(i, spins, &done);
            total.Add(tally);
            spread.Add(tally.bet, tally.credited);
        }
        {
            std::lock_guard lock(resultMutex);
            result.total.Add(total);
            result.spread.Merge(spread);
        }
        finished.fetch_add(1);
    };
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    const int workers = static_cast<int>(std::min<int64_t>(options_.threads, sessions));
    for (int t = 0; t < workers; ++t) threads.emplace_back(work);
    if (progress) {
        auto last = start;
        while (finished.load() < workers) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            auto now = std::chrono::steady_clock::now();
            if (now - last >= std::chrono::milliseconds(500)) {
                progress(done.load());
                last = now;
            }
        }
    }
    for (auto& t : threads) t.join();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return result;
}

}  // namespace app
