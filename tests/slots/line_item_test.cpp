// Payline evaluation on a stopped window: runs, wild lines, pay-table rows,
// bonus symbols, and which lines are in play.
#include "slots/game_operations.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace slots_test {
namespace {

using testing_support::MachineTest;

class LineItemTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        BuildMachine();
        game::PayTable& pt = payTable();
        pt.item1 = {{5, 100}, {4, 20}, {3, 5}};
        pt.item2 = {{5, 50}, {4, 10}, {3, 3}, {2, 2}, {1, 1.9f}};
        pt.item3 = {};
        pt.WildInSequanceAmount = {{5, 1000}, {4, 200}, {3, 50}, {2, 10}};
        slots().betPerLineAmount = 4;
    }

    void Evaluate() {
        lines().ResetAllLines();
        lines().SetLinesItems();
        lines().TraceForCombinations();
    }
};

struct LineCase {
    const char* middleRow;  // the cells of line 0
    int count;
    int firstItemIndex;
    int wilds;
    int multiplier;
    int win;
};

TEST_F(LineItemTest, MiddleLineRunsAndPays) {
    const LineCase cases[] = {
        {"AAACD", 3, 0, 0, 5, 20},      // three A: row 2 of item1
        {"AAAAA", 5, 0, 0, 100, 400},   //
        {"AACDE", 2, 0, 0, 0, 0},       // item1 has no row for two
        {"WWAAA", 0, -1, 2, 10, 40},    // two leading wilds: a wild line, not five A
        {"WAAAA", 5, 0, 1, 100, 400},   // one leading wild joins the run
        {"WWWWW", 0, -1, 5, 1000, 4000},
        {"WWWWC", 0, -1, 4, 200, 800},
        {"WSAAA", 1, -1, 1, 0, 0},      // item1 for a run of one: no such row
        {"AWAAW", 5, 0, 0, 100, 400},
        {"WABAA", 2, 0, 1, 0, 0},       // B ends the run of A
        {"BBBBB", 5, 1, 0, 50, 200},    // item2 pays symbol index 1
        {"BCCCC", 1, 1, 0, 1, 4},       // a single B, its row value 1.9 truncated
        {"SAAAA", 0, -1, 0, 0, 0},      // a scatter ends the run at once
        {"ZAAAA", 0, -1, 0, 0, 0},      // so does a bonus symbol
        {"CCCCC", 5, 2, 0, 0, 0},       // an empty pay table pays nothing
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.middleRow);
        SetWindow({"DEFGH", c.middleRow, "HGFED"});
        Evaluate();
        const game::LineItem& l = line(0);
        EXPECT_EQ(l.count, c.count);
        EXPECT_EQ(l.firstItemIndex, c.firstItemIndex);
        EXPECT_EQ(l.WildInSequanceCount, c.wilds);
        EXPECT_EQ(l.NoOfItemMatched(), c.count != 0 ? c.count : c.wilds);
        EXPECT_EQ(l.winingMultiplyer, c.multiplier);
        EXPECT_EQ(l.totalWin, c.win);
        if (c.count == 0 && c.wilds >= 2) {
            EXPECT_EQ(l.animationSelection, 6);
        }
        if (c.count != 0) {
            EXPECT_LT(l.animationSelection, 3);
        }
    }

    // A wild then a scatter looks up item1 for a run of one: paid once item1 has five rows.
    payTable().item1 = {{5, 100}, {4, 20}, {3, 5}, {2, 3}, {1, 2}};
    SetWindow({"DEFGH", "WSAAA", "HGFED"});
    Evaluate();
    EXPECT_EQ(line(0).winingMultiplyer, 2);
    EXPECT_EQ(line(0).totalWin, 8);
}

TEST_F(LineItemTest, LinesReadTheirOwnCellsAndOnlyTheSelectedOnesPlay) {
    // Line 3 is the V shape (rows 0 1 2 1 0): five A along it, nothing elsewhere.
    SetWindow({"ACDCA",
               "DAEAD",
               "EFAFE"});
    slots().noOfLinesSelected = 10;
    Evaluate();
    EXPECT_EQ(line(3).count, 5);
    EXPECT_EQ(line(3).totalWin, 400);
    EXPECT_EQ(line(3).lineNumberIndex, 3);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(line(3).lineSlotItems[c].get(), columns().GetSlotItemAt(c, line(3).rowIndex[c]).get());
    // Lines outside the selection are neither read nor evaluated nor reset.
    for (int i = 10; i < 25; ++i) EXPECT_FALSE(line(i).lineSlotItems[0]) << i;
    line(12).totalWin = 7;
    lines().ResetAllLines();
    EXPECT_EQ(line(3).totalWin, 0);
    EXPECT_EQ(line(3).count, 0);
    EXPECT_EQ(line(12).totalWin, 7);
}

TEST_F(LineItemTest, ThreeBonusSymbolsArmTheBonusRoundOutsideFreeSpins) {
    SetWindow({"DEFGH", "ZAZBZ", "HGFED"});
    operations().isFreeSpinEnable = true;
    Evaluate();
    EXPECT_EQ(line(0).bonusSlotItemCount, 3);
    EXPECT_FALSE(lines().isBonusRoundEnable);

    operations().isFreeSpinEnable = false;
    SetWindow({"DEFGH", "ZAZBB", "HGFED"});
    Evaluate();
    EXPECT_EQ(line(0).bonusSlotItemCount, 2);
    EXPECT_FALSE(lines().isBonusRoundEnable);

    SetWindow({"DEFGH", "ZAZBZ", "HGFED"});
    Evaluate();
    EXPECT_TRUE(lines().isBonusRoundEnable);
}

}  // namespace
}  // namespace slots_test
