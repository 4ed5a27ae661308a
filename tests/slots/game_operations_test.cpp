// Scatters, free-spin series and the bonus round around them, played through
// the whole spin road of the machine.
#include <functional>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/gui_manager.h"
#include "slots/game_operations.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/rank.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace slots_test {
namespace {

using testing_support::MachineTest;

class GameOperationsTest : public MachineTest {
protected:
    void Start(game::Themes machine) {
        theme = machine;
        WithoutLuckOrPanels();
        BuildMachine();
        // Nothing pays, so no popup or win delays the series; four scatters grant 3 free spins.
        game::PayTable& pays = payTable();
        for (game::PayRows* rows : {&pays.item1, &pays.item2, &pays.item3, &pays.item4, &pays.item5, &pays.item6,
                                    &pays.item7, &pays.item8, &pays.item9, &pays.WildInSequanceAmount})
            rows->clear();
        pays.autoSpinActive = {{5, 8}, {4, 3}, {3, 1}};
    }
    void PressSpin() { game::GUIManager::instance->OnSpinButtonClicked(); }

    /// Balance at each spin request, recorded frame by frame until the controls come back.
    std::vector<int> PlayUntilControlsReturn(double seconds, const std::function<void()>& eachFrame = {}) {
        std::vector<int> balances;
        int seen = 0;
        for (int i = 0; i < static_cast<int>(seconds * 60) && !controlsEnabled(); ++i) {
            Frame();
            if (eachFrame) eachFrame();
            for (; seen < SpinRequests(); ++seen) balances.push_back(game::Game::noOfCoinsLeft);
        }
        for (; seen < SpinRequests(); ++seen) balances.push_back(game::Game::noOfCoinsLeft);
        return balances;
    }
};

TEST_F(GameOperationsTest, FourScattersRunTheWholeSeriesChargingEachFreeSpin) {
    Start(game::Themes::Casino);
    game::Game::noOfCoinsLeft = 150;
    const float points = rank().rankPoints;
    game::ColumnManager::forcedWindow = Window({"SABSC", "DEFGH", "SDEFS"});
    PressSpin();
    bool freeSpinPopup = false;
    const std::vector<int> balances = PlayUntilControlsReturn(60, [&] { freeSpinPopup |= world.Find("Free Spin Popup") != nullptr; });

    ASSERT_TRUE(controlsEnabled());
    // The request and its three free spins each take the total bet of 100, below zero too.
    EXPECT_EQ(balances, (std::vector<int>{50, -50, -150, -250}));
    EXPECT_EQ(world.prefs().GetInt("TotalSpendings", 0), 400);
    EXPECT_FLOAT_EQ(rank().rankPoints, points + 4 * 300);
    EXPECT_EQ(world.prefs().GetInt("SpinCount", 0), 1);  // only the button press counts
    EXPECT_TRUE(freeSpinPopup);
    EXPECT_FALSE(operations().isFreeSpinEnable);
    EXPECT_EQ(operations().noOfFreeSpin, 0);
    // The counter display went away 4 s after the last free spin started.
    EXPECT_FALSE(game::FreeSpinIndicationScript::instance);
    RunFor(10);
    EXPECT_EQ(SpinRequests(), 4);
}

TEST_F(GameOperationsTest, ABonusLineDuringFreeSpinsIsHeldUntilTheSeriesEnds) {
    Start(game::Themes::Farm);  // a machine without a bonus scene: play goes on after the popup
    game::ColumnManager::forcedWindow = Window({"SABSC", "DEFGH", "SDEFS"});
    PressSpin();
    // The first free spin brings three bonus symbols on line 0.
    game::ColumnManager::forcedWindow = Window({"ABCDE", "ZAZBZ", "EDCBA"});
    int requestsAtBonusPopup = -1;
    bool heldDuringSeries = false;
    PlayUntilControlsReturn(60, [&] {
        heldDuringSeries |= slots().bonusinFreeSpin && operations().isFreeSpinEnable;
        if (requestsAtBonusPopup < 0 && world.Find("Bonus Popup")) {
            requestsAtBonusPopup = SpinRequests();
            EXPECT_FALSE(operations().isFreeSpinEnable);
        }
    });
    EXPECT_TRUE(heldDuringSeries);
    EXPECT_FALSE(lines().isBonusRoundEnable);  // never armed during the series
    EXPECT_EQ(requestsAtBonusPopup, 4);        // shown after the last free spin was settled
    EXPECT_FALSE(slots().bonusinFreeSpin);
    EXPECT_TRUE(controlsEnabled());
}

TEST_F(GameOperationsTest, ABonusLineWinsOverFourScatters) {
    Start(game::Themes::Casino);
    game::ColumnManager::forcedWindow = Window({"SABSC", "ZZZDE", "SDEFS"});
    PressSpin();
    bool freeSpins = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            freeSpins |= game::GameOperations::instance && operations().isFreeSpinEnable;
            return world.scenes().GetActiveScene().name == "CasinoBonusGame";
        },
        20));
    EXPECT_FALSE(freeSpins);
    EXPECT_EQ(SpinRequests(), 1);
    EXPECT_EQ(world.prefs().GetInt("BET_AMM", 0), 4);  // the bet per line handed to the bonus game
}

TEST_F(GameOperationsTest, ExactlyThreeScattersAreMarkedAndTheControlsComeBack) {
    Start(game::Themes::Casino);
    game::ColumnManager::forcedWindow = Window({"SABCD", "DEFSH", "IHGFS"});
    PressSpin();
    ASSERT_TRUE(RunUntil([&] { return !slots().isSpinning; }, 10));
    // Scatters in the hidden row below the window do not count.
    columns().GetSlotItemAt(0, 3)->ShowSymbol(10);
    columns().GetSlotItemAt(1, 3)->ShowSymbol(10);
    RunFor(1.1);
    EXPECT_EQ(operations().ScatterSlotItemCount, 3);
    ASSERT_TRUE(operations().sequareIndication);
    EXPECT_EQ(operations().sequareIndication->transform()->childCount(), 3);
    EXPECT_TRUE(operations().sequareIndication->CompareTag("ItemInication"));
    EXPECT_TRUE(controlsEnabled());  // nothing won, so at once
    RunFor(10);
    EXPECT_EQ(SpinRequests(), 1);
    EXPECT_FALSE(operations().isFreeSpinEnable);
}

TEST_F(GameOperationsTest, FreeSpinsGrantedByScatterCount) {
    Start(game::Themes::Casino);
    struct Case {
        int scatters;
        game::PayRows table;
        int granted;
    };
    const game::PayRows full = {{5, 8}, {4, 3}, {3, 1}};
    const Case cases[] = {
        {4, full, 3}, {5, full, 8}, {9, full, 8}, {3, full, 1},
        {2, full, 42},                  // fewer than three leave the count as it was
        {3, {{5, 8}, {4, 3}}, 0},       // a missing row grants nothing
        {4, {{5, 8}, {4, -2}}, 0},      // a negative entry grants nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scatters);
        payTable().autoSpinActive = c.table;
        operations().noOfFreeSpin = 42;
        operations().ScatterSlotItemCount = c.scatters;
        operations().StartAutoSpin();
        EXPECT_EQ(operations().noOfFreeSpin, c.granted);
        EXPECT_EQ(operations().ScatterSlotItemCount, 0);
        EXPECT_EQ(operations().noOfSpinRemainingText->text, std::to_string(c.granted));
    }
}

}  // namespace
}  // namespace slots_test
