#pragma once
// SessionSpread: how the returns of independent sessions spread, for the
// confidence interval of the return to player. It keeps sums, not the
// sessions, so a run of any length needs the same memory; the sums are exact
// integers, so they do not depend on the order in which sessions finish, and
// a seed gives the same figures whatever the thread count.
#include <cstdint>

namespace app {

class SessionSpread {
public:
    /// One session that took `bet` coins and credited `credited`.
    void Add(int64_t bet, int64_t credited);
    void Merge(const SessionSpread& other);

    int64_t sessions() const { return sessions_; }
    /// Half the width of the 95% confidence interval of credited over bet, by the
    /// ratio estimator: var(R) ~ sum (c - R b)^2 / (n (n - 1) mean(b)^2); 0 under two sessions.
    double HalfWidth95() const;

    bool operator==(const SessionSpread&) const = default;

private:
    __extension__ typedef unsigned __int128 Sum;

    int64_t sessions_ = 0;
    Sum bet_ = 0, credited_ = 0;
    Sum betBet_ = 0, creditedBet_ = 0, creditedCredited_ = 0;
};

}  // namespace app
