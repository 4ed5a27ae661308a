// The pay-table viewer says exactly what each machine pays: every run of every
// symbol and of the wilds as the line evaluation looks it up, and the free
// spins as the scatter step grants them.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "core/format_thousands.h"
#include "platform/found.h"
#include "platform/ui/text.h"
#include "presentation/pay_table_popup_script.h"
#include "scene_harness.h"
#include "slots/pay_table.h"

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

/// What the machine pays a run of 1 to 5 by its own lookup, the runs that pay nothing left out.
std::map<int, int> RunsPaid(game::PayTable& table, const game::PayRows* wilds, int symbol) {
    std::map<int, int> runs;
    for (int run = 1; run <= 5; ++run) {
        int pay = 0;
        if (wilds) {
            table.SetMultiplier(run, *wilds);
            pay = table.WiningMultiPlyerOnALine();
        } else {
            pay = table.CkeckInPayTable(symbol, run);
        }
        if (pay != 0) runs[run] = pay;
    }
    return runs;
}

class PayTablePages : public ::testing::TestWithParam<int> {};

TEST_P(PayTablePages, ThePagesShowWhatTheMachinePaysAndGrants) {
    SceneHarness h;
    h.LoadGamePlay(static_cast<Themes>(GetParam()));
    ASSERT_TRUE(h.Press("PayTable Button"));
    h.Run(1.1);
    ASSERT_TRUE(game::PayTablePopupScript::instance);
    game::PayTable& table = Found(game::PayTable::instance.get(), "the pay table");
    for (int symbol = 0; symbol < 9; ++symbol) {
        SCOPED_TRACE(symbol);
        const std::string shown = h.Text("Pays " + std::to_string(symbol));
        EXPECT_EQ(RunsShown(shown == "-" ? "" : shown), RunsPaid(table, nullptr, symbol)) << shown;
    }
    // The wild row of page 2 (symbol 9's first text) and its words on page 3.
    auto& page2 = h.Object("Pay Table Page 2");
    auto& page3 = h.Object("Pay Table Page 3");
    const std::string wildPays = Found(Found(page2.transform()->Find("Pays 9"), "Pays 9").gameObject()->GetComponent<platform::Text>(), "its text").text;
    EXPECT_EQ(RunsShown(wildPays), RunsPaid(table, &table.WildInSequanceAmount, 9)) << wildPays;

    // Four scatters grant row 1, five or more row 0; three start nothing.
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
