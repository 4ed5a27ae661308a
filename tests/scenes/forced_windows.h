#pragma once
// Resting windows the scene tests force on the next spin: rows 0 to 2 (top
// first), reels 0 to 4, symbol indices.
#include <array>

namespace testing_support {

using Window = std::array<std::array<int, 5>, 3>;

/// Pays nothing on any line.
inline constexpr Window kLosing{{{0, 3, 6, 0, 3}, {1, 4, 7, 1, 4}, {2, 5, 8, 2, 5}}};
/// Four scatters (10) and no line that pays.
inline constexpr Window kFourScatters{{{10, 1, 10, 2, 3}, {4, 5, 6, 7, 8}, {10, 3, 10, 1, 2}}};
/// Five of symbol 0 on line 1 (row 1); nothing else pays.
inline constexpr Window kFiveOfSymbol0{{{1, 2, 3, 4, 5}, {0, 0, 0, 0, 0}, {3, 4, 5, 1, 2}}};

}  // namespace testing_support
