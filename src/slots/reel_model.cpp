/*
 * Works out by closed formulas, without simulating spins, where the lucky symbol rests and how
 * likely it turns special.
 */
#include "slots/reel_model.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "slots/symbol_draw.h"

namespace game {

namespace {
// A lucky roll is a whole number in [0, 100); it succeeds below the percent.
constexpr uint64_t kRollSpan = 100;

int LuckyWraps(const ReelModel& reel, int luckyRow) {
    return reel.wrapsOfRow.at(static_cast<size_t>(luckyRow));
}

uint64_t FailingRolls(const ReelModel& reel) {
    return kRollSpan - static_cast<uint64_t>(std::clamp(reel.luckyItemPercent, 0, 100));
}
}  // namespace

// With 5 rows and 12 wraps, lucky row 1 rests in row (1 + 12) % 5 = 3; wrapsOfRow must not be
// empty.
int ReelModel::RestRow(int luckyRow) const { return (luckyRow + wraps) % Rows(); }

bool ReelModel::KeepsLuckySymbol() const { return wraps % Rows() == 0; }

double ReelModel::SpecialChance(int luckyRow) const {
    const double fail = static_cast<double>(FailingRolls(*this)) / static_cast<double>(kRollSpan);
    // At 20 percent and 3 wraps this is 1 - 0.8^3 = 0.488.
    return 1.0 - std::pow(fail, LuckyWraps(*this, luckyRow));
}

std::array<double, 3> ReelModel::SpecialShares() const {
    std::array<double, 3> shares{};
    // With 11 pictures b = 3 also lands on scatter, giving 1/3, 2/3 and 0.
    for (int b = 1; b <= 3; ++b) shares[static_cast<size_t>(LuckySymbol(b, pictureCount) - kWildSymbol)] += 1.0 / 3;
    return shares;
}

}  // namespace game
