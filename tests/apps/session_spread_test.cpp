// The sessions' spread: its exact sums give the interval of the two-pass
// formula over the kept sessions, whatever order the sessions are added in.
#include "apps/support/session_spread.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

double TwoPassHalfWidth(const std::vector<std::pair<int64_t, int64_t>>& sessions) {
    double bet = 0, credited = 0;
    for (auto [b, c] : sessions) bet += static_cast<double>(b), credited += static_cast<double>(c);
    const double r = credited / bet, n = static_cast<double>(sessions.size());
    double squares = 0;
    for (auto [b, c] : sessions) squares += std::pow(static_cast<double>(c) - r * static_cast<double>(b), 2);
    return 1.96 * std::sqrt(squares / (n * (n - 1))) / (bet / n);
}

TEST(SessionSpread, MatchesTheTwoPassFormulaInAnyOrder) {
    const std::vector<std::vector<std::pair<int64_t, int64_t>>> runs = {
        {{20000, 0}, {20000, 31000}, {20000, 12500}, {20000, 19000}},
        {{5000, 4800}, {5000, 5100}, {4000, 4100}},                        // a short last session
        {{500000000, 499999999}, {500000000, 500000003}, {500000000, 1}},  // large, nearly equal
        {{100, 90000000000}, {100, 0}},                                     // a jackpot
    };
    for (const auto& sessions : runs) {
        app::SessionSpread forward, backward;
        for (auto [b, c] : sessions) forward.Add(b, c);
        for (auto it = sessions.rbegin(); it != sessions.rend(); ++it) backward.Add(it->first, it->second);
        EXPECT_EQ(forward, backward);
        const double expected = TwoPassHalfWidth(sessions);
        EXPECT_NEAR(forward.HalfWidth95(), expected, 1e-9 * expected) << sessions.size();
    }
    app::SessionSpread one, merged;
    one.Add(100, 50);
    EXPECT_EQ(one.HalfWidth95(), 0);
    merged.Merge(one);
    merged.Merge(one);
    EXPECT_EQ(merged.sessions(), 2);
    EXPECT_EQ(merged.HalfWidth95(), 0);  // two equal sessions do not spread
}

}  // namespace
