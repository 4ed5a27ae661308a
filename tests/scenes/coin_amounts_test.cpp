// Every amount a player reads, on every screen of every scene, is written one
// way: digits grouped by thousands ("2,501", never "2501").
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/themes.h"
#include "platform/ui/text.h"
#include "support/screen_walk.h"

namespace {

using testing_support::ScreenWalk;

/// Fails on every text on screen that shows four digits or more in a row; a
/// clock's "12:00" or a date's parts are not amounts.
void ExpectGrouped(testing_support::SceneHarness& h, const std::string& screen) {
    static const std::regex ungrouped(R"((^|[^\d:\-])\d{4,}($|[^\d:\-]))");
    for (platform::Text* text : h.world.FindObjectsOfType<platform::Text>())
        if (text->isActiveAndEnabled() && std::regex_search(text->text, ungrouped))
            ADD_FAILURE() << screen << ": " << text->gameObject()->name() << " shows \"" << text->text << "\"";
}

class CoinAmountsTest : public ::testing::TestWithParam<ScreenWalk::Start> {};

TEST_P(CoinAmountsTest, EveryShownAmountGroupsItsThousands) { ScreenWalk::Walk(GetParam(), ExpectGrouped); }

TEST(CoinAmounts, ABigWinIsShownGroupedFromTheReelsToItsPanel) {
    for (int theme = 0; theme < game::kThemeCount; ++theme) {
        testing_support::SceneHarness h;
        h.LoadGamePlay(static_cast<game::Themes>(theme));
        ASSERT_TRUE(h.Press("MaxLine Button"));
        for (int i = 0; i < 4; ++i) ASSERT_TRUE(h.Press("BetPlus Button"));
        h.Run(1.2);
        // The top symbol on every cell: every line pays thousands.
        h.Force({{{8, 8, 8, 8, 8}, {8, 8, 8, 8, 8}, {8, 8, 8, 8, 8}}});
        ASSERT_TRUE(h.Press("Spin Button"));
        // Through the stop, the line pays, the popups and the win panel.
        for (int step = 1; step <= 20; ++step) {
            h.Run(0.5);
            ExpectGrouped(h, std::string(game::ThemeName(static_cast<game::Themes>(theme))) + " at " +
                                 std::to_string(step * 0.5) + " s after the spin");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScene, CoinAmountsTest, ::testing::ValuesIn(ScreenWalk::EveryScene()),
                         [](const auto& info) { return ScreenWalk::TestName(info.param); });

}  // namespace
