// The scenario commands of the machine: `scene "Game Play" THEME` then `force`.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "apps/support/daily_commands.h"
#include "apps/support/lobby_commands.h"
#include "apps/support/machine_commands.h"
#include "core/format_thousands.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/keyboard_focus.h"
#include "platform/services/house_video_player.h"
#include "presentation/slot_item_effects.h"
#include "scenes/daily_data.h"
#include "slots/column_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/scene_harness.h"

namespace {

using testing_support::SceneHarness;

struct Outcome {
    int status;
    std::string err;
};

// Defines the machine commands alone and hands back the status with a copy of the error text,
// because the streams end with the function. Normal output is dropped.
Outcome RunScenario(SceneHarness& h, const std::string& text) {
    std::ostringstream out, err;
    app::ScenarioRunner runner(h.world, out, err);
    app::DefineMachineCommands(runner, scenes::GameData::Default());
    int status = runner.RunText(text, "check.txt");
    return {status, err.str()};
}

TEST(MachineCommands, ForceMakesTheNextSpinRestOnTheWindow) {
    SceneHarness h;
    // Each group given to force is one row, and its five numbers are the reels from left to right.
    // The last wait gives the reels time to stop before the window is read.
    Outcome r = RunScenario(h,
                        "scene \"Game Play\" Retro\n"
                        "wait 1\n"
                        "force 0,0,0,1,2 3,9,4,5,6 7,8,10,0,1\n"
                        "press \"Spin Button\"\n"
                        "wait 5\n");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(game::Game::currentTheme, game::Themes::Retro);
    // Indexed row first, whereas GetSlotItemAt takes the reel first: the 9 in the second group is
    // expected[1][1], reel 1 on row 1, and the 6 is expected[1][4], reel 4 on row 1.
    const int expected[3][5] = {{0, 0, 0, 1, 2}, {3, 9, 4, 5, 6}, {7, 8, 10, 0, 1}};
    for (int row = 0; row < 3; ++row)
        for (int reel = 0; reel < 5; ++reel)
            EXPECT_EQ(game::ColumnManager::instance->GetSlotItemAt(reel, row)->animationIndex, expected[row][reel]);
}

TEST(MachineCommands, AThemeOrSymbolThatDoesNotExistStopsTheScenario) {
    // Farm's symbols end at 10, so 11 is the first one refused. Four and six numbers test both
    // sides of the required five, each with its own message.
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
        // Set directly, because the force lines are run without opening a machine scene and are
        // checked against the current theme.
        game::Game::currentTheme = game::Themes::Farm;
        Outcome r = RunScenario(h, c.line);
        EXPECT_EQ(r.status, 2);
        // Searching backwards from position 0 can only match at the start, so the message has to
        // open the error text.
        EXPECT_EQ(r.err.rfind(c.message, 0), 0u) << r.err;
        // A refused line leaves no window behind that could decide a later spin.
        EXPECT_FALSE(game::ColumnManager::forcedWindow);
    }
}

}  // namespace

namespace {

/// The "text" of the dumped object of that name, or "(none)".
std::string DumpedText(const std::string& out, const std::string& name) {
    // The closing quote is part of the search, so "Load" does not match "Load Bar". The first
    // object of that name is used.
    const size_t at = out.find("\"name\":\"" + name + "\"");
    if (at == std::string::npos) return "(none)";
    const size_t lineEnd = out.find('\n', at);
    // Each object is dumped on one line. On the first line rfind gives npos, and adding 1 wraps it
    // to 0, the start of the output.
    const size_t begin = out.rfind('\n', at) + 1;
    const std::string line = out.substr(begin, lineEnd - begin);
    // Searched within the cut-out line only, so an object without a text does not borrow the text
    // of the next one.
    const size_t t = line.find("\"text\":\"");
    if (t == std::string::npos) return "(none)";
    // 8 is the length of the "text":" marker; the value runs from there to the next quote.
    return line.substr(t + 8, line.find('"', t + 8) - (t + 8));
}

/// The "fill" of the dumped object of that name, or -1.
double DumpedFill(const std::string& out, const std::string& name) {
    const size_t at = out.find("\"name\":\"" + name + "\"");
    if (at == std::string::npos) return -1;
    const size_t begin = out.rfind('\n', at) + 1;
    const size_t f = out.find("\"fill\":", begin);
    // A fill found beyond the end of the line belongs to a later object. On a last line without a
    // newline the end is npos, so the value still counts.
    if (f == std::string::npos || f > out.find('\n', at)) return -1;
    // 7 skips the "fill": marker, and stod stops by itself at the first character after the
    // number.
    return std::stod(out.substr(f + 7));
}

// The example scenarios shipped in docs/examples/ run as documented, and what
// they show is what their comments say.
TEST(MachineCommands, DocumentedExamplesRunAndShowWhatTheySay) {
    const std::filesystem::path examples = std::filesystem::path(SLOTS_DATA_DIR).parent_path() / "docs" / "examples";
    int seen = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples)) {
        if (entry.path().extension() != ".txt") continue;
        ++seen;
        const std::string file = entry.path().filename().string();
        SCOPED_TRACE(file);
        SceneHarness h;
        std::ostringstream out, err;
        app::ScenarioRunner runner(h.world, out, err);
        app::DefineMachineCommands(runner, scenes::GameData::Default());
        app::DefineLobbyCommands(runner, h.world);
        app::DefineDailyCommands(runner);
        ASSERT_EQ(runner.RunFile(entry.path().string()), 0) << err.str();
        if (file == "splash.txt") {
            // Two of the bar's four seconds: half full; after four the lobby is asked for.
            EXPECT_NEAR(DumpedFill(out.str(), "Load Bar"), 0.5, 0.02);
            const bool lobby = h.world.scenes().GetActiveScene().name == "Main Menu" ||
                               out.str().find("'Main Menu' is not registered") != std::string::npos;
            EXPECT_TRUE(lobby) << out.str();
        } else if (file == "splash_title.txt") {
            EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Splash");
            EXPECT_TRUE(h.Active("Title"));
        } else if (file == "pay_table.txt") {
            // Two raises from the first bet of 4 a line: the pays are written at 100 a line.
            EXPECT_TRUE(h.Active("Pay Table Page 1"));
            EXPECT_EQ(h.Text("Page Heading"), "COINS A LINE PAYS AT 100 A LINE");
        } else if (file == "pay_table_lines.txt") {
            EXPECT_TRUE(h.Active("Pay Table Page 2"));
            EXPECT_TRUE(h.Active("Line Shape 25"));
        } else if (file == "forced_win.txt") {
            // Symbol 0 three times from the left on row 1: each line running along row 1
            // over the first three reels pays item1's three-run (row 2) at 4 a line.
            const auto& data = *scenes::GameData::Default();
            int lines = 0;
            for (const auto& line : data.lines)
                lines += line.rowIndex[0] == 1 && line.rowIndex[1] == 1 && line.rowIndex[2] == 1;
            const int threeRun = game::PayTable::RowValue(data.themes[0].items[0].at(2));
            EXPECT_EQ(DumpedText(out.str(), "Wining Amount Text"), std::to_string(threeRun * 4 * lines)) << out.str();
        } else if (file == "lobby.txt") {
            EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Main Menu");
            EXPECT_TRUE(h.Active("Casino Button"));
            EXPECT_FALSE(h.Active("No Connection"));
        } else if (file == "lobby_page2.txt") {
            EXPECT_FLOAT_EQ(h.Object("Theme Pages").transform()->localPosition().x, -15);
            EXPECT_TRUE(h.Active("Witch Button"));
            EXPECT_TRUE(h.Active("Zombie Locked"));
        } else if (file == "lobby_settings.txt") {
            EXPECT_TRUE(h.Active("Options Page"));
            EXPECT_NE(out.str().find("\"MusicMuted\":1"), std::string::npos) << out.str();
        } else if (file == "sound_settings.txt") {
            // Both volumes and full screen saved; the two presses of N leave nothing muted.
            for (const char* saved : {"\"EffectsVolume\":0.3", "\"MusicVolume\":0.6", "\"FullScreen\":1", "\"AllSoundMuted\":0"})
                EXPECT_NE(out.str().find(saved), std::string::npos) << saved << " in " << out.str();
            EXPECT_FALSE(h.world.audioMix().muted());
        } else if (file == "machine_card_gamble.txt") {
            EXPECT_TRUE(h.Active("Gamble Collect Button"));
        } else if (file == "daily_missions.txt") {
            // A first morning: nothing spun or watched yet.
            EXPECT_TRUE(h.Active("Missions Panel"));
            EXPECT_EQ(DumpedText(out.str(), "Mission 5 Progress"), "(none)");  // no dump in this one
            EXPECT_EQ(h.Text("Mission 5 Progress"), "0/5 Free coins collected");
            // Each row says what its mission pays.
            const auto& daily = *scenes::DailyData::Default();
            EXPECT_EQ(h.Text("Mission 4 Pays"), "+" + game::FormatThousands(daily.spinMissionCoins[4]));
            EXPECT_EQ(h.Text("Mission 9 Pays"), "+" + game::FormatThousands(daily.shareCoins));
        } else if (file == "house_video.txt") {
            // Three seconds into the clip: still running, nothing paid yet.
            auto* player = h.world.FindObjectOfType<platform::HouseVideoPlayer>();
            ASSERT_NE(player, nullptr);
            EXPECT_TRUE(player->playing());
            EXPECT_EQ(game::Game::noOfCoinsLeft, 50000);
        } else if (file == "daily.txt") {
            // The video counted for the missions and paid the congratulation dialog's coins;
            // the pause left three reminders; the share put the store link on the clipboard.
            EXPECT_EQ(DumpedText(out.str(), "Mission 5 Progress"), "1/5 Free coins collected");
            EXPECT_EQ(game::Game::noOfCoinsLeft, 50500);
            EXPECT_NE(out.str().find("reminder 3 at 12/24/2026"), std::string::npos) << out.str();
            EXPECT_NE(out.str().find(scenes::DailyData::Default()->gameLink + "\n"), std::string::npos);
        } else if (file == "egypt_bonus.txt" || file == "casino_wheel.txt") {
            // Three bonus symbols on the middle line hand the machine over to its bonus scene.
            EXPECT_EQ(h.world.scenes().GetActiveScene().name,
                      file == "egypt_bonus.txt" ? "EgyptBonusGame" : "CasinoBonusGame");
        } else if (file == "ladder.txt") {
            EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Ladder Game");
        } else if (file == "area_capture.txt") {
            // The cut from the bottom border to the top one closes an area and fills it.
            EXPECT_EQ(h.world.scenes().GetActiveScene().name, "Area Capture Game");
            EXPECT_NE(out.str().find("DoneFloodFill"), std::string::npos) << out.str();
        } else if (file == "quick_stop_turbo.txt") {
            // The quick-stopped spin and the turbo one: two spins charged, turbo saved.
            EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 200);
            EXPECT_EQ(h.world.prefs().GetInt("Turbo", 0), 1);
        } else if (file == "autospin.txt") {
            EXPECT_EQ(DumpedText(out.str(), "Spin Button Caption"), "AUTO 9");
            EXPECT_EQ(h.world.prefs().GetInt("AutospinLossLimit", 0), 500);
            const int spins = h.world.prefs().GetInt("TotalSpendings", 0) / 100;
            EXPECT_GE(spins, 5);  // the loss limit may end it before the tenth
            EXPECT_LE(spins, 10 + 30);  // free spins played out on the way count too
        } else if (file == "double_up_keys.txt") {
            // Space brought the double-up before its lines were through; R guessed red.
            EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);
            EXPECT_NE(out.str().find("Spin called"), std::string::npos) << out.str();
        } else if (file == "keyboard_focus.txt") {
            // The Tabs reach SPIN, the tenth control; Enter spun once, charged once.
            EXPECT_EQ(DumpedText(out.str(), "Coins Display"), "49,900");
            EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);
            platform::BoxCollider* focused = h.world.focus().focused();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(focused->gameObject()->name(), "Spin Button");
            EXPECT_TRUE(h.world.focus().markerShown());
        } else if (file == "treasure_keys.txt") {
            // The chest opened by its key was paid by the panel's own collect.
            EXPECT_FALSE(h.Active("Treasure Canvas"));
            EXPECT_EQ(h.world.prefs().GetInt("LastWinAmm", -1), 23200);
            EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + 23200);
        } else if (file == "lobby_quit.txt") {
            EXPECT_TRUE(h.Active("Quit Dialog"));
            EXPECT_FALSE(h.Active("Settings Panel"));
            EXPECT_FALSE(h.world.quitRequested());
        } else if (file == "autospin_dialog.txt") {
            EXPECT_TRUE(h.Active("Autospin Panel"));
            EXPECT_EQ(DumpedText(out.str(), "Win Limit Text"), "Stop after a single win of at least: 1,000");
        } else if (file == "quick_stop_shot.txt") {
            // Stopped 0.9 s into a spin whose last reel would turn for about three seconds.
            EXPECT_FALSE(game::SlotManager::instance->isSpinning);
            EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);
        } else if (file == "play_settings.txt") {
            EXPECT_EQ(h.world.prefs().GetInt("Turbo", 0), 1);
            EXPECT_EQ(h.world.prefs().GetInt("CollectWinsAtOnce", 0), 1);
        } else if (file == "session_figures.txt") {
            EXPECT_TRUE(h.Active("Session Panel"));
            EXPECT_EQ(DumpedText(out.str(), "Session Summary Text").rfind("Spins: 3\\nStaked: 300\\n", 0), 0u)
                << DumpedText(out.str(), "Session Summary Text");
        } else if (file == "big_win.txt") {
            // Every cell shows the top symbol: a jackpot-class win, counted up under its popup.
            EXPECT_TRUE(h.Exists("Jackpot Popup"));
            EXPECT_NE(h.Text("Win Amount Text"), "");
        } else if (file == "level_up.txt") {
            EXPECT_EQ(h.Text("Level Text"), "LEVEL 3");
            EXPECT_NE(h.Text("Unlock Text").find("Witch unlocked!"), std::string::npos);
        } else {
            ADD_FAILURE() << "no expectation for this example";
        }
    }
    EXPECT_GT(seen, 0);

    // Each machine's picture: its first symbol won on line 1, and the winning symbols glow.
    int machines = 0;
    for (const auto& entry : std::filesystem::directory_iterator(examples / "machines")) {
        ++machines;
        SCOPED_TRACE(entry.path().filename().string());
        SceneHarness h;
        std::ostringstream out, err;
        app::ScenarioRunner runner(h.world, out, err);
        app::DefineMachineCommands(runner, scenes::GameData::Default());
        app::DefineLobbyCommands(runner, h.world);
        ASSERT_EQ(runner.RunFile(entry.path().string()), 0) << err.str();
        EXPECT_EQ(h.Text("Per Line Win Text").rfind("Line 1 pays", 0), 0u) << h.Text("Per Line Win Text");
        const auto* fx = game::ColumnManager::instance->GetSlotItemAt(0, 1)->GetComponent<game::SlotItemEffects>();
        EXPECT_TRUE(fx->glow->gameObject()->activeSelf());
    }
    EXPECT_EQ(machines, game::kThemeCount);
}

}  // namespace
