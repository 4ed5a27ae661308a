#pragma once
// Coin arithmetic. Coins, bets, wins and stakes are 32-bit signed integers and
// nothing in the game caps them, but a signed overflow is undefined behaviour:
// every sum, difference and product of coins goes through these helpers, which
// stop at INT32_MAX / INT32_MIN instead of wrapping.
#include <cstdint>
#include <limits>

namespace game {

constexpr int32_t SatClamp(int64_t v) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v < lo ? lo : (v > hi ? hi : v));
}

constexpr int32_t SatAdd(int32_t a, int32_t b) { return SatClamp(static_cast<int64_t>(a) + b); }

constexpr int32_t SatSub(int32_t a, int32_t b) { return SatClamp(static_cast<int64_t>(a) - b); }

constexpr int32_t SatMul(int32_t a, int32_t b) { return SatClamp(static_cast<int64_t>(a) * b); }

}  // namespace game
