/*
 * Drives the scenario runner with short scripts and checks three things: the status it returns,
 * what it writes to its two streams, and the state it leaves in the world. The fixture registers
 * the game's scenes plus a small test scene, and a script's scene command then builds that scene.
 * A finished run returns 0, and a script or file that is refused returns 2 with a source:line:
 * message on the error stream. One test instead starts the built program through the shell, so the
 * same refusal is also seen as a process exit status.
 */
#include "apps/support/scenario_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/run_program.h"

#include "bonus/cursor.h"
#include "core/game.h"
#include "platform/clock/clock.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"

namespace {

// A scene with a camera and one pressable object that counts its clicks.
struct Counter : platform::Component {
    int clicks = 0;
    void OnPointerClick() override { ++clicks; }
};

// Member order matters here: the runner is built from the world and both streams, so they must be
// declared before it. Members are destroyed in reverse order, so the runner also goes first.
class ScenarioTest : public ::testing::Test {
protected:
    platform::World world;
    std::ostringstream out, err;
    app::ScenarioRunner runner{world, out, err};
    // Stays null until a script loads "Test Scene", because the registered builder is what assigns
    // it. A test must run that scene command before reading the clicks.
    Counter* counter = nullptr;
    void SetUp() override {
        scenes::ResetGameWorld();
        scenes::RegisterAllScenes(world);
        world.scenes().Register("Test Scene", 5, [this] {
            auto* cam = world.CreateGameObject("Main Camera");
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<platform::Camera>();
            auto* b = world.CreateGameObject("Big Button");
            b->AddComponent<platform::BoxCollider>()->size = {2, 1, 0};
            counter = b->AddComponent<Counter>();
            world.CreateGameObject("No Collider");
        });
    }
};

}  // namespace

// Double quotes keep a name with spaces as one word and are dropped from it, and # discards the
// rest of the line. A quote left open makes Tokenize return false.
TEST_F(ScenarioTest, TokenizeQuotesAndComments) {
    std::vector<std::string> w;
    ASSERT_TRUE(app::ScenarioRunner::Tokenize(R"(press "PayTable Button" # the viewer)", w));
    EXPECT_EQ(w, (std::vector<std::string>{"press", "PayTable Button"}));
    EXPECT_FALSE(app::ScenarioRunner::Tokenize(R"(press "open)", w));
}

TEST_F(ScenarioTest, PressWaitPrefsAndDump) {
    int status = runner.RunText("scene \"Test Scene\"\npress \"Big Button\"\nwait 0.5\nprefs\ndump\n", "t.txt");
    ASSERT_EQ(status, 0) << err.str();
    EXPECT_EQ(counter->clicks, 1);
    // Nothing has been saved in this run, so prefs prints an empty object.
    EXPECT_NE(out.str().find("{}"), std::string::npos);
    EXPECT_NE(out.str().find(R"("name":"Big Button")"), std::string::npos);
    EXPECT_NE(out.str().find(R"("interactable":true)"), std::string::npos);
}

TEST_F(ScenarioTest, SceneWithThemeSetsTheCurrentTheme) {
    ASSERT_EQ(runner.RunText("scene \"Test Scene\" Egypt\n", "t.txt"), 0) << err.str();
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Egypt);
}

TEST_F(ScenarioTest, BadLinesStopWithFileAndLine) {
    // Line numbers count blank lines too, which is why the unknown command after an empty second
    // line is reported at 3. The number cases cover forms a C-style parser could let through: hex,
    // nan, and 1e400, which is beyond the range of a double.
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"scene \"Test Scene\"\n\nfly away\n", "t.txt:3: unknown command 'fly'"},
        {"scene \"Test Scene\"\npress Nobody\n", "t.txt:2: no object named 'Nobody'"},
        {"scene \"Test Scene\"\npress \"No Collider\"\n", "t.txt:2: 'No Collider' has no pick area"},
        {"wait soon\n", "t.txt:1: wait needs seconds"},
        {"wait 0x10\n", "t.txt:1: wait needs seconds"},
        {"wait nan\n", "t.txt:1: wait needs seconds"},
        {"wait 1e400\n", "t.txt:1: wait needs seconds"},
        {"seed 0x10\n", "t.txt:1: seed needs a whole number"},
        {"clock 2026-13-01T00:00:00\n", "t.txt:1: clock needs"},
        {"seed -4\n", "t.txt:1: seed needs a whole number"},
        {"key Banana\n", "t.txt:1: unknown key 'Banana'"},
        {"hold Banana 1\n", "t.txt:1: unknown key 'Banana'"},
        {"hold UpArrow forever\n", "t.txt:1: hold needs seconds"},
        {"scene Nowhere\n", "t.txt:1: no scene named 'Nowhere'"},
        {"scene \"Test Scene\" Moon\n", "t.txt:1: no theme named 'Moon'"},
        {"press\n", "t.txt:1: 'press' takes 1 argument(s), got 0"},
        {"press \"open\n", "t.txt:1: unclosed double quote"},
    };
    // Each case gets its own world, streams and runner, so a scene or message left by one script
    // cannot satisfy the next.
    for (const Case& c : cases) {
        platform::World w;
        std::ostringstream o, e;
        scenes::RegisterAllScenes(w);
        w.scenes().Register("Test Scene", 5, [&] {
            auto* cam = w.CreateGameObject("Main Camera");
            cam->transform()->SetPosition({0, 0, -10});
            cam->AddComponent<platform::Camera>();
            w.CreateGameObject("No Collider");
        });
        app::ScenarioRunner r(w, o, e);
        EXPECT_EQ(r.RunText(c.script, "t.txt"), 2) << c.script;
        EXPECT_NE(e.str().find(c.message), std::string::npos) << e.str();
    }
}

// A key held for half a second moves the area capture's cursor one dot a frame.
TEST_F(ScenarioTest, HoldKeepsAKeyDownForThatLong) {
    ASSERT_EQ(runner.RunText("scene \"Area Capture Game\"\nwait 0.1\nhold LeftArrow 0.5\n", "t.txt"), 0) << err.str();
    // A second RunText continues in the same world, so the dump shows the scene as the hold left
    // it.
    ASSERT_EQ(runner.RunText("dump\n", "t.txt"), 0);
    // 30 frames from the middle of the bottom border (50, 0): dot 20.
    EXPECT_NE(out.str().find("\"name\":\"Area Capture Cursor\""), std::string::npos);
    auto* cursor = world.Find("Area Capture Cursor");
    ASSERT_NE(cursor, nullptr);
    // The cursor starts at 50 and moves left one dot a frame: 50 - 30 = 20.
    EXPECT_EQ(cursor->GetComponent<game::Cursor>()->x, 20);
}

TEST_F(ScenarioTest, AFolderOrAMissingFileIsNotAScenario) {
    EXPECT_EQ(runner.RunFile(::testing::TempDir()), 2);
    EXPECT_EQ(runner.RunFile(::testing::TempDir() + "/no_such_scenario.txt"), 2);
    EXPECT_NE(err.str().find("cannot read the scenario file"), std::string::npos) << err.str();
}

TEST_F(ScenarioTest, AFileLongerThanTheCapIsRefusedBeforeAnyOfItRuns) {
    const std::string path = ::testing::TempDir() + "/long_scenario.txt";
    // Pads to exactly the requested size. Each round adds up to 99 # characters and a newline, and
    // the last is cut to fit: for 250 bytes the text grows 6, 106, 206, then gains 43 # and a
    // newline.
    auto write = [&](size_t bytes) {
        // A command that would show in the output, then comment lines up to the size.
        std::string text = "prefs\n";
        while (text.size() < bytes) text += std::string(std::min<size_t>(99, bytes - text.size() - 1), '#') + "\n";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // RunFile opens it. Binary mode keeps each newline one byte, which the exact size depends
        // on.
        std::ofstream(path, std::ios::binary) << text;
    };
    write(app::ScenarioRunner::kMaxScenarioBytes);
    EXPECT_EQ(runner.RunFile(path), 0) << err.str();
    EXPECT_FALSE(out.str().empty());
    // Clears the accepted run's output, so the emptiness check below speaks only for the refused
    // run.
    out.str("");
    write(app::ScenarioRunner::kMaxScenarioBytes + 1);
    EXPECT_EQ(runner.RunFile(path), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_NE(err.str().find(path + ":0: the scenario file is larger than 1 MiB"), std::string::npos) << err.str();
    std::filesystem::remove(path);
}

// A source far past the cap (a pipe fed from /dev/zero) ends the program at
// the cap with the reason, not with a line of its text.
TEST(SlotsProgram, AScriptPastTheCapIsRefusedWithStatus2) {
    const auto slots = testing_support::BuiltProgram("slots");
    if (slots.empty()) GTEST_SKIP() << "slots is not built";
    const std::string data = ::testing::TempDir() + "/long_script_data";
    // A pipeline's status is that of its last command, and timeout passes on the program's own
    // status unless the 60 seconds run out, when it gives 124. A hang therefore cannot look like
    // the expected 2.
    const auto run = testing_support::RunProgram("head -c 3000000 /dev/zero | timeout 60 '" + slots.string() +
                                                 "' --data-dir '" + data + "' --script /dev/stdin");
    std::filesystem::remove_all(data);
    EXPECT_EQ(run.status, 2) << run.output.substr(0, 200);
    EXPECT_NE(run.output.find("/dev/stdin:0: the scenario file is larger than 1 MiB"), std::string::npos)
        << run.output.substr(0, 200);
}

TEST_F(ScenarioTest, ClockSetsASettableClockThatFollowsGameTime) {
    // The clock moves with simulated time: 90 seconds after 10:00:00 is 10:01:30.
    ASSERT_EQ(runner.RunText("clock 2026-12-23T10:00:00\nwait 90\n", "t.txt"), 0) << err.str();
    auto now = world.clock().Now();
    EXPECT_EQ(now.Hour(), 10);
    EXPECT_EQ(now.Minute(), 1);
    EXPECT_EQ(now.Second(), 30);
}

TEST_F(ScenarioTest, QuitDeliversQuitAndSavesAndStopsTheRun) {
    struct Saver : platform::Component {
        void OnApplicationQuit() override { platform::World::Current().prefs().SetInt("quit", 1); }
    };
    world.CreateGameObject("saver")->AddComponent<Saver>();
    // The unknown command after quit would return 2 if it were reached, so status 0 shows the run
    // ended at quit.
    ASSERT_EQ(runner.RunText("quit\nfly away\n", "t.txt"), 0);
    EXPECT_EQ(world.prefs().GetInt("quit"), 1);
}
