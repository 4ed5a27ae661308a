// The "Game Play" scene of every machine, built from the game's configuration
// and played headless through its controls: the whole road of a spin.
#include <gtest/gtest.h>

#include <cmath>

#include "core/format_thousands.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "platform/prefs/prefs_store.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/scene_harness.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;
using Window = std::array<std::array<int, 5>, 3>;

// Row 1 is five of symbol 0 (line 1 pays five in a row); nothing else on any line pays.
constexpr Window kFiveOfSymbol0{{{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {3, 4, 5, 1, 2}}};

int PayFor(Themes theme, int item, int run) {
    const auto& rows = scenes::GameData::Default()->themes[static_cast<size_t>(theme)].items[static_cast<size_t>(item)];
    return game::PayTable::RowValue(rows.at(static_cast<size_t>(5 - run)));
}

class EveryMachine : public ::testing::TestWithParam<Themes> {};

TEST_P(EveryMachine, BuildsItsMachineAndPlaysASpinToTheEnd) {
    const Themes theme = GetParam();
    const auto& data = *scenes::GameData::Default();
    const auto& config = data.themes[static_cast<size_t>(theme)];
    SceneHarness h;
    h.LoadGamePlay(theme);

    // The theme scene brought its decor and its pay table.
    EXPECT_TRUE(h.Exists(config.name + " Decor"));
    ASSERT_TRUE(game::PayTable::instance);
    EXPECT_EQ(game::PayTable::instance->item9.size(), config.items[8].size());
    EXPECT_EQ(game::PayTable::RowValue(game::PayTable::instance->item9[0]), game::PayTable::RowValue(config.items[8][0]));

    // Five reels of four symbols showing the theme's pictures, the visible rows where the reels rest.
    auto& columns = testing_support::Found(game::ColumnManager::instance.get(), "the reel set");
    ASSERT_EQ(columns.columnScripts.size(), 5u);
    for (int c = 0; c < 5; ++c) {
        ASSERT_EQ(columns.columnScripts[static_cast<size_t>(c)]->slotItemList.size(), 4u);
        for (int r = 0; r < 3; ++r) {
            const game::SlotItem& item = *columns.GetSlotItemAt(c, r);
            EXPECT_EQ(item.slotItemTextures, config.symbols);
            float sx, sy;
            EXPECT_TRUE(h.world.WorldToScreen(item.transform()->position(), sx, sy)) << "reel " << c << " row " << r;
        }
    }
    // Every sound slot of the registry is a sound of the scene.
    for (auto* slot : game::SoundFxManager::instance->Slots()) EXPECT_TRUE(*slot);

    // Three of symbol 3 from the left on row 1 and no other paying run: every line
    // along row 1 over the first three reels pays item4's three-run at 4 a line.
    h.Force({{{1, 2, 4, 5, 6}, {3, 3, 3, 5, 6}, {4, 5, 6, 7, 8}}});
    int rowOneLines = 0;
    for (const auto& line : data.lines) rowOneLines += line.rowIndex[0] == 1 && line.rowIndex[1] == 1 && line.rowIndex[2] == 1;
    const int32_t win = PayFor(theme, 3, 3) * 4 * rowOneLines;
    ASSERT_GT(win, 0);
    const int32_t before = game::Game::noOfCoinsLeft;
    ASSERT_TRUE(h.SpinAndSettle());
    EXPECT_EQ(h.world.prefs().GetInt("TotalSpendings", 0), 100);
    EXPECT_TRUE(h.ControlsEnabled());
    // The win went through the card gamble, collected at once, and into the balance.
    EXPECT_EQ(game::Game::noOfCoinsLeft, before - 100 + win);
    EXPECT_EQ(h.Text("Wining Amount Text"), std::to_string(win));
    EXPECT_EQ(h.Text("Coins Display"), game::FormatThousands(game::Game::noOfCoinsLeft));
}

INSTANTIATE_TEST_SUITE_P(Themes, EveryMachine,
                         ::testing::Values(Themes::Casino, Themes::Farm, Themes::Egypt, Themes::Retro, Themes::Vegas,
                                           Themes::Witch, Themes::Zombie),
                         [](const auto& info) { return std::string(game::ThemeName(info.param)); });

TEST(GamePlay, AForcedWindowRestsOnTheReelsAndPaysItsLine) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    h.Force(kFiveOfSymbol0);
    ASSERT_TRUE(h.SpinAndSettle());
    auto& columns = testing_support::Found(game::ColumnManager::instance.get(), "the reel set");
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) EXPECT_EQ(columns.GetSlotItemAt(c, r)->animationIndex, kFiveOfSymbol0[r][c]);
    const int win = 4 * PayFor(Themes::Casino, 0, 5);
    // The card gamble was collected at once: the whole win was credited.
    EXPECT_EQ(game::SlotManager::instance->currentSpinWinningAmount, win);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 100 + win);
    EXPECT_EQ(h.world.prefs().GetInt("LastWinAmm", -1), win);
    // Five in a row on a line is the special win.
    EXPECT_EQ(h.Played("sfx/freeSpinScound"), 1);
    // The forced window was for that spin only.
    EXPECT_FALSE(game::ColumnManager::forcedWindow);
}

TEST(GamePlay, TheWinOpensThePanelOfTheFirstThresholdItReaches) {
    const auto& m = scenes::GameData::Default()->machine;
    const int perLine = PayFor(Themes::Casino, 0, 5);
    struct Case {
        int32_t bet;
        const char* canvas;
    };
    // The bet per line scales the one winning line across the thresholds.
    const int32_t wheelBet = static_cast<int32_t>(std::ceil(m.minForWheel / static_cast<float>(perLine)));
    const int32_t treasureBet = static_cast<int32_t>(std::ceil(m.minForTeasure / static_cast<float>(perLine)));
    ASSERT_LT(static_cast<float>((wheelBet - 1) * perLine), m.minForWheel);
    for (const Case& c : {Case{wheelBet - 1, "Gambling Canvas"}, Case{wheelBet, "Wheel Canvas"},
                          Case{treasureBet - 1, "Wheel Canvas"}, Case{treasureBet, "Treasure Canvas"}}) {
        SCOPED_TRACE(c.canvas + std::string(" at bet ") + std::to_string(c.bet));
        SceneHarness h;
        h.LoadGamePlay(Themes::Casino);
        game::SlotManager::instance->betPerLineAmount = c.bet;
        game::SlotManager::instance->totalBetAmount = 25 * c.bet;
        h.Force(kFiveOfSymbol0);
        ASSERT_TRUE(h.Press("Spin Button"));
        for (int i = 0; i < 600 && !h.Active(c.canvas); ++i) h.Frames(1);
        EXPECT_TRUE(h.Active(c.canvas));
        for (const char* other : {"Gambling Canvas", "Wheel Canvas", "Treasure Canvas"}) {
            if (std::string(other) != c.canvas) {
                EXPECT_FALSE(h.Active(other)) << other;
            }
        }
    }
}

}  // namespace
