// The pay-table viewer says exactly what each machine pays, in coins at the
// bet of the moment: every run of every symbol and of the wilds as the line
// evaluation looks it up, every line's shape, and the free spins as the
// scatter step grants them.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/format_thousands.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "presentation/pay_table_popup_script.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/scene_harness.h"

namespace {

using testing_support::Found;

using game::Themes;
using testing_support::SceneHarness;

/// "5x 124  4x 30" read back as run length -> pay.
std::map<int, int> RunsShown(const std::string& text) {
    std::map<int, int> runs;
    std::istringstream in(text);
    std::string run, pay;
    while (in >> run >> pay) {
        EXPECT_EQ(run.back(), 'x') << text;
        runs[std::stoi(run)] = static_cast<int>(game::ParseThousands(pay));
    }
    return runs;
}

/// The coins a line at `bet` pays a run of 1 to 5 by the machine's own lookup,
/// the runs that pay nothing left out.
std::map<int, int> RunsPaid(game::PayTable& table, const game::PayRows* wilds, int symbol, int bet) {
    std::map<int, int> runs;
    for (int run = 1; run <= 5; ++run) {
        int pay = 0;
        if (wilds) {
            table.SetMultiplier(run, *wilds);
            pay = table.WiningMultiPlyerOnALine();
        } else {
            pay = table.CkeckInPayTable(symbol, run);
        }
        if (pay != 0) runs[run] = pay * bet;
    }
    return runs;
}

class PayTablePages : public ::testing::TestWithParam<int> {};

TEST_P(PayTablePages, ThePagesShowWhatTheMachinePaysInCoinsAtTheBetAndWhatItGrants) {
    SceneHarness h;
    h.LoadGamePlay(static_cast<Themes>(GetParam()));
    game::PayTable& table = Found(game::PayTable::instance.get(), "the pay table");
    game::SlotManager& slots = Found(game::SlotManager::instance.get(), "the spin controller");
    // Opened at two bets: each time the pays are the coins a line pays at that bet.
    for (int raises : {0, 3}) {
        SCOPED_TRACE(raises);
        for (int i = 0; i < raises; ++i) ASSERT_TRUE(h.Press("BetPlus Button"));
        h.Run(1.2);
        const int bet = slots.betPerLineAmount;
        ASSERT_TRUE(h.Press("PayTable Button"));
        h.Run(1.1);
        ASSERT_TRUE(game::PayTablePopupScript::instance);
        auto& page1 = h.Object("Pay Table Page 1");
        EXPECT_EQ(h.Text("Page Heading"), "COINS A LINE PAYS AT " + game::FormatThousands(bet) + " A LINE");
        for (int symbol = 0; symbol <= 9; ++symbol) {
            SCOPED_TRACE(symbol);
            const std::string name = "Pays " + std::to_string(symbol);
            const std::string shown = Found(Found(page1.transform()->Find(name), name).gameObject()->GetComponent<platform::Text>(), "its text").text;
            EXPECT_EQ(RunsShown(shown == "-" ? "" : shown),
                      RunsPaid(table, symbol == 9 ? &table.WildInSequanceAmount : nullptr, symbol, bet))
                << shown;
        }
        ASSERT_TRUE(h.Press("PayTable Close Button"));
        h.Run(1.2);
    }
    // Page 2 draws every line: on each reel the cell of the line's row is lit.
    ASSERT_TRUE(h.Press("PayTable Button"));
    h.Run(1.1);
    const auto& lines = scenes::GameData::Default()->lines;
    for (int i = 0; i < scenes::GameData::kLines; ++i) {
        const std::string name = "Line Shape " + std::to_string(i + 1);
        platform::Transform& shape = Found(h.Object("Pay Table Page 2").transform()->Find(name), name);
        std::vector<platform::SpriteRenderer*> cells = shape.gameObject()->GetComponentsInChildren<platform::SpriteRenderer>(true);
        ASSERT_EQ(cells.size(), 15u) << name;
        for (int reel = 0; reel < 5; ++reel)
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(cells[static_cast<size_t>(reel * 3 + row)]->color == lines[static_cast<size_t>(i)].color,
                          lines[static_cast<size_t>(i)].rowIndex[static_cast<size_t>(reel)] == row)
                    << name << " reel " << reel << " row " << row;
    }
    // Four scatters grant row 1, five or more row 0; three start nothing.
    auto& page3 = h.Object("Pay Table Page 3");
    const std::string spins = Found(Found(page3.transform()->Find("Pays 10"), "Pays 10").gameObject()->GetComponent<platform::Text>(), "its text").text;
    const int four = game::PayTable::RowValue(table.autoSpinActive.at(1));
    const int five = game::PayTable::RowValue(table.autoSpinActive.at(0));
    EXPECT_EQ(spins, "4 SCATTERS: " + std::to_string(four) + " FREE SPINS\n5 OR MORE: " + std::to_string(five) +
                         " FREE SPINS");
    EXPECT_EQ(spins.find("3 "), std::string::npos) << spins;
}

INSTANTIATE_TEST_SUITE_P(AllMachines, PayTablePages, ::testing::Range(0, game::kThemeCount),
                         [](const auto& info) { return std::string(game::ThemeName(static_cast<Themes>(info.param))); });

}  // namespace
