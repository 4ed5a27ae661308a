// Win classification: the order of the classes, the popup each one shows and
// the rank points each test grants.
#include "slots/game_operations.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/rank.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace slots_test {
namespace {

using testing_support::MachineTest;
using testing_support::PopupNames;

// One spin result and what its classification must produce. The bet and win decide the multiple,
// while the line fields feed tests that run independently of it.
struct ClassCase {
    const char* name;
    int totalBet;
    int win;
    // Grants points by its own range, whatever popup appears: 250 and up gives 200, 150 to 249
    // gives 500, 50 to 149 gives 250.
    int lineMultiplier;  // on line 0; 0 for none
    int lineCount;       // run length on line 1
    int bonusSymbols;    // on line 2
    bool freeSpins;
    const char* popup;  // "" for none
    // The sum of all tests that passed, not just the one that chose the popup. A 300x line (200)
    // with a 12x win below the big floors (250) gives 450.
    float points;
};

class LineManagerTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        BuildMachine();
        lines().SetLinesItems();  // the line reset un-highlights the symbols read last
    }
};

TEST_F(LineManagerTest, ClassesAreTriedInOrderAndGrantTheirPoints) {
    // The large classes need both a multiple and a floor that must be exceeded. A win of 20000 on
    // a bet of 2000 is 10x but only on the jackpot floor, so it falls to super big win, and 20001
    // is a jackpot.
    const ClassCase cases[] = {
        {"floor of the jackpot is strict: super big win", 2000, 20000, 0, 0, 0, false, "Super Big Win Popup", 500},
        {"jackpot", 2000, 20001, 0, 0, 0, false, "Jackpot Popup", 200},
        {"jackpot with a 250x line", 2000, 20001, 300, 0, 0, false, "Jackpot Popup", 400},
        {"250x line below the floor, then 5x", 100, 1200, 300, 0, 0, false, "Win x5 Popup", 450},
        {"big win with its line bonus", 1000, 10001, 100, 0, 0, false, "Big Win Popup", 500},
        {"super big line bonus alone, then 2x", 100, 250, 200, 0, 0, false, "Win x2 Popup", 600},
        {"bonus outside free spins comes first", 2000, 20001, 300, 0, 3, false, "Bonus Popup", 500},
        {"bonus during free spins is held; the next tests run", 100, 300, 0, 0, 3, true, "Win x3 Popup", 200},
        {"five in a row", 100, 150, 0, 5, 0, false, "Special Win Popup", 0},
        {"4x", 100, 450, 0, 4, 0, false, "Win x4 Popup", 250},
        {"a small win plays the win sound only", 25, 1, 0, 0, 0, false, "", 0},
        {"no win", 25, 0, 0, 0, 0, false, "", 0},
        // Every boundary, exactly on it and one coin below.
        {"exactly 2x", 100, 200, 0, 0, 0, false, "Win x2 Popup", 100},
        {"one below 2x", 100, 199, 0, 0, 0, false, "", 0},
        {"exactly 3x", 100, 300, 0, 0, 0, false, "Win x3 Popup", 200},
        {"one below 3x", 100, 299, 0, 0, 0, false, "Win x2 Popup", 100},
        {"exactly 4x", 100, 400, 0, 0, 0, false, "Win x4 Popup", 250},
        {"one below 4x", 100, 399, 0, 0, 0, false, "Win x3 Popup", 200},
        {"exactly 5x", 100, 500, 0, 0, 0, false, "Win x5 Popup", 250},
        {"one below 5x", 100, 499, 0, 0, 0, false, "Win x4 Popup", 250},
        {"exactly 6x above the big floor", 2000, 12000, 0, 0, 0, false, "Big Win Popup", 250},
        {"one below 6x", 2000, 11999, 0, 0, 0, false, "Win x5 Popup", 250},
        {"on the big floor (strict)", 1000, 10000, 0, 0, 0, false, "Win x5 Popup", 250},
        {"one above the big floor", 1000, 10001, 0, 0, 0, false, "Big Win Popup", 250},
        {"exactly 8x above the super big floor", 2000, 16000, 0, 0, 0, false, "Super Big Win Popup", 500},
        {"one below 8x", 2000, 15999, 0, 0, 0, false, "Big Win Popup", 250},
        {"on the super big floor (strict)", 1000, 15000, 0, 0, 0, false, "Big Win Popup", 250},
        {"one above the super big floor", 1000, 15001, 0, 0, 0, false, "Super Big Win Popup", 500},
        {"exactly 10x above the jackpot floor", 2100, 21000, 0, 0, 0, false, "Jackpot Popup", 200},
        {"one below 10x", 2100, 20999, 0, 0, 0, false, "Super Big Win Popup", 500},
        // The line multiplier ranges: 250 and up, 150 to 249, 50 to 149.
        {"a 250x line", 100, 150, 250, 0, 0, false, "", 200},
        {"a 249x line", 100, 150, 249, 0, 0, false, "", 500},
        {"a 150x line", 100, 150, 150, 0, 0, false, "", 500},
        {"a 149x line", 100, 150, 149, 0, 0, false, "", 250},
        {"a 50x line", 100, 150, 50, 0, 0, false, "", 250},
        {"a 49x line", 100, 150, 49, 0, 0, false, "", 0},
    };
    for (const ClassCase& c : cases) {
        SCOPED_TRACE(c.name);
        lines().ResetAllLines();
        // Cleared on all 25 lines, selected or not, so that a multiplier left by the previous case
        // cannot grant points in this one.
        for (int i = 0; i < 25; ++i) line(i).winingMultiplyer = 0;
        // The multiplier, the run and the bonus symbols sit on three different lines, so each test
        // has to search the lines rather than look at one.
        line(0).winingMultiplyer = c.lineMultiplier;
        line(1).count = c.lineCount;
        line(2).bonusSlotItemCount = c.bonusSymbols;
        // Bet and win are set by hand because no spin runs here. The classification works from
        // these fields alone.
        slots().totalBetAmount = c.totalBet;
        slots().currentSpinWinningAmount = c.win;
        // The check below expects this flag to be false in cases without a held bonus, so a value
        // set by an earlier case has to go.
        slots().bonusinFreeSpin = false;
        operations().isFreeSpinEnable = c.freeSpins;
        // From nothing, no case reaches the first rank, whose rise would reset the points.
        rank().rankPoints = 0;
        const float before = rank().rankPoints;

        lines().CheckForSpecialEffect();

        // An empty popup text becomes an empty list, so such a case fails if any popup appears.
        // Otherwise exactly one popup is accepted.
        const std::vector<std::string> expected = *c.popup ? std::vector<std::string>{c.popup} : std::vector<std::string>{};
        EXPECT_EQ(ShownPopups(), expected);
        EXPECT_FLOAT_EQ(rank().rankPoints - before, c.points);
        // Three bonus symbols during free spins only raise this flag for later. Outside free spins
        // the bonus popup comes at once and the flag stays false.
        EXPECT_EQ(slots().bonusinFreeSpin, c.freeSpins && c.bonusSymbols >= 3);
        // No frame runs between cases, so popups already shown would still be found by name.
        // Renaming them hides them from the next case's lookup.
        for (const auto& name : PopupNames())
            if (platform::GameObject* go = world.Find(name)) go->SetName("shown before");
    }
}

TEST_F(LineManagerTest, OnlyTheSelectedLinesCount) {
    slots().noOfLinesSelected = 5;
    // Each of these three values would have an effect on a selected line: a special win popup, 200
    // points and a bonus popup.
    line(7).count = 5;
    line(8).winingMultiplyer = 300;
    line(9).bonusSlotItemCount = 3;
    slots().totalBetAmount = 100;
    // At 1.5 times the bet the win stays below the 2x class, so any popup or points could only
    // come from the unselected lines.
    slots().currentSpinWinningAmount = 150;
    const float before = rank().rankPoints;
    lines().CheckForSpecialEffect();
    EXPECT_TRUE(ShownPopups().empty());
    EXPECT_FLOAT_EQ(rank().rankPoints, before);
}

}  // namespace
}  // namespace slots_test
