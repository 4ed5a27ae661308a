/*
 * Accumulates exact sums of bets and credits per session, from which the confidence half-width is
 * derived at the end.
 */
#include "apps/support/session_spread.h"

#include <algorithm>
#include <cmath>

namespace app {

void SessionSpread::Add(int64_t bet, int64_t credited) {
    // Sum is unsigned, so a negative amount would turn into a huge one; it counts as 0.
    const auto b = static_cast<Sum>(std::max<int64_t>(bet, 0));
    const auto c = static_cast<Sum>(std::max<int64_t>(credited, 0));
    ++sessions_;
    bet_ += b;
    credited_ += c;
    betBet_ += b * b;
    creditedBet_ += c * b;
    creditedCredited_ += c * c;
}

void SessionSpread::Merge(const SessionSpread& other) {
    sessions_ += other.sessions_;
    bet_ += other.bet_;
    credited_ += other.credited_;
    betBet_ += other.betBet_;
    creditedBet_ += other.creditedBet_;
    creditedCredited_ += other.creditedCredited_;
}

// For sessions (bet 100, credited 90) and (100, 110), r is 1, squares 200, se sqrt(200 / 2) / 100
// = 0.1, and the result 0.196.
double SessionSpread::HalfWidth95() const {
    if (sessions_ < 2 || bet_ == 0) return 0;
    using Real = long double;
    const Real n = static_cast<Real>(sessions_);
    const Real r = static_cast<Real>(credited_) / static_cast<Real>(bet_);
    // sum (c - R b)^2, expanded over the exact sums.
    const Real squares = static_cast<Real>(creditedCredited_) - 2 * r * static_cast<Real>(creditedBet_) +
                         r * r * static_cast<Real>(betBet_);
    const Real meanBet = static_cast<Real>(bet_) / n;
    // Rounding can push `squares` slightly below zero, which sqrt would turn into NaN.
    const Real se = std::sqrt(std::max<Real>(squares, 0) / (n * (n - 1))) / meanBet;
    return static_cast<double>(1.96L * se);
}

}  // namespace app
