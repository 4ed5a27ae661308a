#pragma once
// The evaluation of one payline from its five symbol indices, as plain
// functions: the leading wilds, the ordinary run from the left, the bonus
// symbols and the pay row a run is paid from. LineItem evaluates its line with
// them, and so do the pay sheet and the math simulator, so that a window is
// evaluated one way only.
#include <array>

#include "slots/pay_rows.h"

namespace game {

/// Symbol indices of a line's cells, reel 0 first.
using LineSymbols = std::array<int, 5>;

/// Wild symbols from reel 0 up to the first symbol that is not wild.
int LeadingWilds(const LineSymbols& symbols);

struct NormalRun {
    /// Length of the ordinary run, leading wilds included; 0 for a wild line.
    int count = 0;
    /// Symbol index of the run's symbol, -1 when no ordinary symbol was fixed.
    int firstItemIndex = -1;
};
/// The ordinary run from the left. A line that starts with two or more wilds
/// is a wild line and has no ordinary run; a scatter or bonus symbol, or a
/// second ordinary symbol, ends the run.
NormalRun TraceNormalRun(const LineSymbols& symbols, int leadingWilds);

/// Bonus symbols anywhere on the line.
int BonusSymbols(const LineSymbols& symbols);

/// Which of the nine item tables pays a run of symbol itemIndex: item1 to
/// item9 (0 to 8) for symbol indices 0 to 8, item1 for any other index.
int ItemTableIndex(int itemIndex);

/// The multiplier of a run of matchCount from a pay table: row 5 - matchCount,
/// truncated toward zero; 0 when the table has no such row or the run length
/// lies outside 1 to 5.
int RowMultiplier(const PayRows& table, int matchCount);

}  // namespace game
