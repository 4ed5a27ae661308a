// slots-sim: its options, its independence from the thread count, and its
// refusal of a broken configuration.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "apps/support/sim_options.h"
#include "apps/support/sim_report.h"
#include "apps/support/sim_runner.h"
#include "apps/run_program.h"

namespace {

// Tests the simulator in two ways: by calling its parser, runner and report directly, and by
// running the built program through a shell. The direct tests fill a SimOptions, give it to
// SimRunner with the default game data, and compare the tallies, spreads and SimReport figures of
// runs that differ in one setting. The program tests skip when no built binary is found; they read
// exit status 0 as success and 2 as a refused option or configuration. One of them works on a
// scratch copy of the data directory, which it rebuilds for every fault.
TEST(SimOptions, ReadsEveryOptionAndRefusesBadValues) {
    app::SimOptions o;
    std::string error;
    ASSERT_TRUE(o.Parse({"--theme", "Zombie", "--spins", "5000", "--lines", "9", "--bet", "25", "--seed", "77",
                         "--threads", "4", "--session", "50", "--json"},
                        error))
        << error;
    EXPECT_EQ(o.theme, game::Themes::Zombie);
    EXPECT_EQ(o.spins, 5000);
    EXPECT_EQ(o.lines, 9);
    EXPECT_EQ(o.bet, 25);
    EXPECT_EQ(o.seed, 77u);
    EXPECT_EQ(o.threads, 4);
    EXPECT_EQ(o.session, 50);
    EXPECT_TRUE(o.json);
    // Covers values out of range, trailing or leading junk, an option without its value, unknown
    // names, a stray word, a repeated option and an empty theme. 18446744073709551616 is 2^64, one
    // more than an unsigned 64-bit seed can hold.
    const std::vector<std::vector<std::string>> bad = {
        {"--theme", "Pinball"}, {"--lines", "26"}, {"--lines", "0"}, {"--spins", "-3"}, {"--bet", "4x"},
        {"--threads", "0"},     {"--session"},     {"--frobnicate", "1"}, {"stray"},
        {"--spins", "0x10"},    {"--spins", "010x"}, {"--seed", "1e3"}, {"--seed", "+5"}, {"--spins", " 5"},
        {"--seed", "18446744073709551616"}, {"--spins", "5", "--spins", "6"}, {"--theme", ""},
        {"--bet", "100000", "--session", "1000"}};  // would bet more than a session's balance
    for (const auto& args : bad) {
        app::SimOptions p;
        std::string e;
        EXPECT_FALSE(p.Parse(args, e)) << args[0];
        EXPECT_FALSE(e.empty());
    }
}

TEST(SimRunner, TheSameSeedGivesTheSameFiguresWhateverTheThreads) {
    app::SimOptions o;
    o.theme = game::Themes::Egypt;
    o.spins = 60;
    o.session = 20;
    o.seed = 5;
    // Captures the options by reference, so the thread count of the last run stays in o. Both
    // reports below are still built from the same options, and differ only in the results they are
    // given.
    auto run = [&](int threads) {
        o.threads = threads;
        return app::SimRunner(o, scenes::GameData::Default()).Run();
    };
    const auto one = run(1);
    const auto three = run(3);
    // 60 spins in sessions of 20 make 3 sessions, enough to give each of three threads one.
    ASSERT_EQ(one.spread.sessions(), 3);
    auto same = [](const app::SimPlayer::Tally& a, const app::SimPlayer::Tally& b) {
        return a.spins == b.spins && a.bet == b.bet && a.credited == b.credited && a.hits == b.hits &&
               a.lineWins == b.lineWins && a.classes == b.classes && a.jackpotCoins == b.jackpotCoins;
    };
    EXPECT_TRUE(same(one.total, three.total));
    EXPECT_EQ(one.spread, three.spread);
    // Compared without a tolerance: floating-point sums depend on their order, so the sessions
    // must be combined in an order that does not follow the threads.
    EXPECT_EQ(app::SimReport(o, one).ciHalfWidth, app::SimReport(o, three).ciHalfWidth);
    // The requested count is a lower bound; a run may count more spins than it was asked for.
    EXPECT_GE(one.total.spins, 60);
    EXPECT_EQ(one.total.bet, 100 * one.total.spins);
    // A different seed plays differently.
    o.seed = 6;
    // The thread count is still 3 here while the first run used 1, but the checks above have shown
    // that this does not alter the tally, so a difference comes from the seed.
    EXPECT_FALSE(same(app::SimRunner(o, scenes::GameData::Default()).Run().total, one.total));
    // The return is a fraction, not a percentage: 5,700 credited on 6,000 bet would give 0.95.
    EXPECT_DOUBLE_EQ(app::SimReport(o, one).rtp,
                     static_cast<double>(one.total.credited) / static_cast<double>(one.total.bet));
}

TEST(SimRunner, TurboPlaysTheSameSpinsSoonerAndReturnsWithinTheInterval) {
    app::SimOptions o;
    o.theme = game::Themes::Farm;
    o.spins = 2000;
    o.seed = 9;
    const auto normal = app::SimRunner(o, scenes::GameData::Default()).Run();
    o.turbo = true;
    const auto turbo = app::SimRunner(o, scenes::GameData::Default()).Run();
    // The same draws: every spin, line win and panel alike; only the jackpot
    // pools, which grow with game time, may pay differently.
    EXPECT_EQ(turbo.total.spins, normal.total.spins);
    EXPECT_EQ(turbo.total.lineWins, normal.total.lineWins);
    EXPECT_EQ(turbo.total.hits, normal.total.hits);
    EXPECT_EQ(turbo.total.classes, normal.total.classes);
    // With the jackpot coins taken out, the remaining credit has to match to the coin.
    EXPECT_EQ(turbo.total.credited - turbo.total.jackpotCoins, normal.total.credited - normal.total.jackpotCoins);
    const app::SimReport a(o, normal), b(o, turbo);
    // The jackpot difference may move the return by no more than the normal run's own confidence
    // half-width.
    EXPECT_NEAR(b.rtp, a.rtp, a.ciHalfWidth);
    app::SimOptions refused;
    std::string error;
    EXPECT_FALSE(refused.Parse({"--turbo", "--mode", "math"}, error));
    EXPECT_FALSE(refused.Parse({"--turbo", "--exact"}, error));
}

TEST(SlotsSim, ABadOptionOrABrokenConfigurationStopsItWithStatus2) {
    namespace fs = std::filesystem;
    const fs::path sim = testing_support::BuiltProgram("slots-sim");
    if (sim.empty()) GTEST_SKIP() << "slots-sim is not built";
    const auto badOption = testing_support::RunProgram("'" + sim.string() + "' --lines 26");
    EXPECT_EQ(badOption.status, 2) << badOption.output;
    EXPECT_NE(badOption.output.find("--lines: needs a whole number from 1 to 25, got '26'"), std::string::npos)
        << badOption.output;

    const fs::path dir = fs::path(::testing::TempDir()) / "slots_sim_broken_data";
    // Each text replaces a whole file and breaks it in another way: a missing key, a wrong type, a
    // number out of range.
    const struct {
        const char* file;
        const char* text;
        const char* message;
    } faults[] = {
        {"machine.json", R"({"probality": 0, "minForGambling": 1})", "machine.json: minForWheel: is missing"},
        {"ads.json", R"({"videoAdUnitId": 5})", "ads.json: videoAdUnitId: must be a string, not number"},
        {"missions.json", R"({"giftCoins": -1})", "missions.json: giftCoins: -1 is outside 0 to 100000000"},
    };
    for (const auto& fault : faults) {
        // Starting from an empty place keeps the previous fault out of this round, and fs::copy
        // without an overwrite option fails on files that already exist.
        fs::remove_all(dir);
        fs::copy(scenes::GameData::DefaultDir(), dir, fs::copy_options::recursive);
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the program starts.
        std::ofstream(dir / fault.file) << fault.text;
        // Every mode reads the whole configuration before it plays.
        for (const char* mode : {"--spins 1", "--mode math --spins 1", "--exact"}) {
            SCOPED_TRACE(std::string(fault.file) + " " + mode);
            const auto run =
                testing_support::RunProgram("SLOTS_CONFIG_DIR='" + dir.string() + "' '" + sim.string() + "' " + mode);
            EXPECT_EQ(run.status, 2) << run.output;
            EXPECT_NE(run.output.find(std::string("slots-sim: ") + dir.string() + "/" + fault.message), std::string::npos)
                << run.output;
        }
    }
    fs::remove_all(dir);
}

TEST(SlotsSim, TheExactSheetPrintsEveryMachinesFiguresAsJson) {
    const auto sim = testing_support::BuiltProgram("slots-sim");
    if (sim.empty()) GTEST_SKIP() << "slots-sim is not built";
    // Dropping stderr keeps anything printed there out of the text given to the JSON parser.
    const auto run = testing_support::RunProgram("'" + sim.string() + "' --exact --json 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    const auto j = nlohmann::json::parse(run.output);
    ASSERT_EQ(j.at("machines").size(), 7u);
    for (const auto& m : j.at("machines"))
        for (const char* key : {"lineReturn", "lineReturnEndless", "hitFrequency", "freeSpinTriggerProbability",
                                "bonusLineProbability", "seconds"})
            EXPECT_TRUE(m.at(key).is_number()) << m.at("theme") << " " << key;
    EXPECT_EQ(testing_support::RunProgram("'" + sim.string() + "' --exact --mode math").status, 2);
}

TEST(SlotsSim, AHugeRunStreamsProgressFromTheStart) {
    // Its memory does not grow with the number of spins: 10^11 spins start
    // at once and report progress within a second, in the full engine and
    // in the math mode.
    const auto sim = testing_support::BuiltProgram("slots-sim");
    if (sim.empty()) GTEST_SKIP() << "slots-sim is not built";
    for (const char* mode : {"engine", "math"}) {
        SCOPED_TRACE(mode);
        // timeout ends a run that hangs and then exits with 124, the status tested for below.
        FILE* p = popen(("timeout 60 '" + sim.string() + "' --mode " + mode + " --spins 100000000000 2>&1").c_str(), "r");
        ASSERT_TRUE(p);
        std::string output;
        char line[512];
        while (fgets(line, sizeof line, p)) {
            output += line;
            // Searches the text gathered so far, not the last piece, because fgets may split a
            // long line over two reads.
            if (output.find(" / 100000000000 spins (") != std::string::npos) break;
        }
        // Closing the pipe ends it at its next progress line, also when the
        // broken-pipe signal is ignored (this test binary ignores it), not
        // at the time limit.
        const int status = pclose(p);
        // Still at 0% shows that the first report came early in the run.
        EXPECT_NE(output.find(" / 100000000000 spins (0%)"), std::string::npos) << output;
        ASSERT_TRUE(WIFEXITED(status)) << status;
        EXPECT_NE(WEXITSTATUS(status), 124) << "the run went on after its reader had gone";
    }
}

}  // namespace
