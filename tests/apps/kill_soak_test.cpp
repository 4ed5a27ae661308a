// The kill soak: the headless game plays a scenario that spins and collects
// a forced win, and is killed (SIGKILL) at random moments, over and over on
// the same data folder. After every kill the store must open as it is (never
// set aside), keep every key it had, and hold the figures of one completed
// save: the bets of the spins it counts, and coins that match them and the
// wins collected.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "apps/run_program.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "scenes/game_data.h"
#include "slots/pay_table.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using platform::Log;

constexpr int kStartCoins = 50000;
constexpr int kBetPerSpin = 100;  // 25 lines at 4, the machine's start selection
// The forced window pays line 1 (four of symbol 0, at 4 coins a line): more
// than a spin's bet, so that the balance grows and never runs out however
// long the soak plays.
int ForcedWin() {
    const auto& casino = scenes::GameData::Default()->themes[static_cast<size_t>(game::Themes::Casino)];
    return 4 * game::PayTable::RowValue(casino.items[0].at(1));
}
constexpr int kKills = 120;

// The release build plays faster, so its kills land in more saves; the
// sanitizer build's own program is used when no release build is named.
fs::path GameProgram() {
    if (const char* release = std::getenv("SLOTS_RELEASE_DIR"); release && fs::exists(fs::path(release) / "slots"))
        return fs::path(release) / "slots";
    return testing_support::BuiltProgram("slots");
}

void WriteScenario(const fs::path& file) {
    std::ofstream out(file);
    out << "scene \"Game Play\" Casino\nwait 1\n";
    for (int i = 0; i < 400; ++i)
        out << "force 3,1,2,6,4 0,0,0,0,8 7,8,4,2,1\npress \"Spin Button\"\nwait 14\n"
               "press \"Gamble Collect Button\"\nwait 1.5\n";
}

// Starts the game; its error output goes to `errors`.
pid_t Start(const fs::path& program, const fs::path& dataDir, const fs::path& script, const fs::path& errors) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {program.string(), "--data-dir", dataDir.string(), "--seed", "7", "--script",
                                     script.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// What one store holds of the figures the soak follows.
struct Figures {
    std::set<std::string> keys;
    int spins = 0;
    int collected = 0;  // forced wins paid into the coins
};

TEST(KillSoak, EveryKillLeavesTheLastCompletedSave) {
    const fs::path program = GameProgram();
    if (program.empty()) GTEST_SKIP() << "slots is not built";
    const fs::path dir = fs::path(::testing::TempDir()) / ("kill_soak_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    const fs::path script = dir / "spin_and_collect.txt";
    WriteScenario(script);
    const std::string store = (dir / "data" / "prefs.sqlite").string();
    const int forcedWin = ForcedWin();

    std::mt19937 random(20261224);
    std::uniform_int_distribution<int> delayMs(5, 450);
    Figures last;
    int kills = 0, finished = 0, lostWins = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(75);
    while (kills < kKills && std::chrono::steady_clock::now() < deadline) {
        const pid_t pid = Start(program, dir / "data", script, dir / "errors.txt");
        ASSERT_GT(pid, 0);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        if (WIFSIGNALED(status)) {
            ++kills;
        } else {
            std::ifstream errors(dir / "errors.txt");
            ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "the scenario failed: " << std::string(std::istreambuf_iterator<char>(errors), {});
            ++finished;
        }
        SCOPED_TRACE("after kill " + std::to_string(kills));

        // The store opens as it is: nothing is set aside, no error is logged.
        Log::Clear();
        Figures now;
        {
            platform::PrefsStore prefs(store);
            for (const auto& line : Log::TakeNew()) ASSERT_NE(line.level, Log::Level::Error) << line.text;
            for (const auto& key : prefs.Keys()) now.keys.insert(key);
            now.spins = prefs.GetInt("SpinCount", 0);
            const int spent = prefs.GetInt("TotalSpendings", 0);
            const int coins = prefs.GetInt("Coins Left", kStartCoins);
            ASSERT_TRUE(Log::TakeNew().empty()) << "a value of the wrong type";
            // One save's figures: the bets of its spins, and coins that are the
            // start coins less those bets plus whole forced wins.
            ASSERT_EQ(spent, kBetPerSpin * now.spins);
            const int credited = coins - kStartCoins + spent;
            ASSERT_GE(credited, 0);
            ASSERT_EQ(credited % forcedWin, 0) << coins;
            now.collected = credited / forcedWin;
        }
        for (const auto& entry : fs::directory_iterator(dir / "data"))
            ASSERT_EQ(entry.path().filename().string().find(".corrupt-"), std::string::npos) << entry.path();
        // Nothing that was saved is lost: no key goes, no count goes back; a kill
        // between a spin and its collect loses at most that one win.
        for (const auto& key : last.keys) ASSERT_TRUE(now.keys.count(key)) << key;
        ASSERT_GE(now.spins, last.spins);
        ASSERT_GE(now.collected, last.collected);
        ASSERT_LE(now.collected, now.spins);
        const int lost = (now.spins - now.collected) - (last.spins - last.collected);
        ASSERT_GE(lost, 0);
        ASSERT_LE(lost, 1);
        lostWins += lost;
        last = now;
    }
    fs::remove_all(dir);
    EXPECT_GE(kills, 100) << "only " << kills << " kills in the time allowed";
    // The kills landed while the game played and saved, not only at its start.
    EXPECT_GT(last.spins, kills) << "spins saved over " << kills << " kills";
    RecordProperty("kills", kills);
    RecordProperty("spins", last.spins);
    std::cout << "kill soak: " << kills << " kills, " << finished << " runs finished, " << last.spins
              << " spins saved, " << lostWins << " wins lost to a kill before their collect\n";
}

}  // namespace
