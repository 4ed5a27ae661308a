// The scenario commands of the machine: `scene "Game Play" THEME` then `force`.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/support/lobby_commands.h"
#include "apps/support/machine_commands.h"
#include "core/game.h"
#include "scenes/scene_harness.h"
#include "slots/column_manager.h"
#include "slots/slot_item.h"

namespace {

using testing_support::SceneHarness;

struct Outcome {
    int status;
    std::string err;
};

Outcome RunScenario(SceneHarness& h, const std::string& text) {
    std::ostringstream out, err;
    app::ScenarioRunner runner(h.world, out, err);
    app::DefineMachineCommands(runner, scenes::GameData::Default());
    int status = runner.RunText(text, "check.txt");
    return {status, err.str()};
}

TEST(MachineCommands, ForceMakesTheNextSpinRestOnTheWindow) {
    SceneHarness h;
    Outcome r = RunScenario(h,
                        "scene \"Game Play\" Retro\n"
                        "wait 1\n"
                        "force 0,0,0,1,2 3,9,4,5,6 7,8,10,0,1\n"
                        "press \"Spin Button\"\n"
                        "wait 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Retro);
    const int expected[3][5] = {{0, 0, 0, 1, 2}, {3, 9, 4, 5, 6}, {7, 8, 10, 0, 1}};
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(game::ColumnManager::instance->GetSlotItemAt(reel, row)->animationIndex, expected[row][reel]);
}

TEST(MachineCommands, AThemeOrSymbolThatDoesNotExistStopsTheScenario) {
    const struct {
        const char* line;
        const char* message;
    } cases[] = {
        {"scene \"Game Play\" Pinball", "check.txt:1: no theme named 'Pinball'"},
        {"force 0,0,0,0,11 1,1,1,1,1 2,2,2,2,2", "check.txt:1: symbol 11 does not exist on the Farm machine (0 to 10)"},
        {"force 0,0,0,0 1,1,1,1,1 2,2,2,2,2", "check.txt:1: '0,0,0,0' is not five symbol indices"},
        {"force 0,0,0,0,0,0 1,1,1,1,1 2,2,2,2,2", "check.txt:1: '0,0,0,0,0,0' has more than five symbols"},
        {"force 0,x,0,0,0 1,1,1,1,1 2,2,2,2,2", "check.txt:1: '0,x,0,0,0' is not five symbol indices"},
        {"force 0,0,0,0,0 1,1,1,1,1", "check.txt:1: 'force' takes 3 argument(s), got 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        SceneHarness h;
        game::Game::currentTheme = game::Themes::Farm;
        Outcome r = RunScenario(h, c.line);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        EXPECT_FALSE(game::ColumnManager::forcedWindow);
    }
}

}  // namespace

namespace {

// The example scenarios shipped in docs/examples/ keep running as documented.
TEST(MachineCommands, DocumentedExamplesRun) {
    const std::filesystem::path examples = std::filesystem::path(SLOTS_DATA_DIR).parent_path() / "docs" / "examples";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".txt") continue;
        ++seen;
        SceneHarness h;
        std::ostringstream out, err;
        app::ScenarioRunner runner(h.world, out, err);
        app::DefineMachineCommands(runner, scenes::GameData::Default());
        app::DefineLobbyCommands(runner, h.world);
        EXPECT_EQ(runner.RunFile(entry.path().string()), 0) << entry.path() << ": " << err.str();
    }
    EXPECT_GT(seen, 0);
}

}  // namespace
