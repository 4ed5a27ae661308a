#pragma once
// LinePayTable: a machine's line pays as a value (the nine item tables and the
// wild table) and the whole evaluation of one line with them, built from the
// same functions as LineItem's, for the pay sheet and the math simulator.
#include <array>

#include "slots/line_evaluation.h"
#include "slots/pay_rows.h"

namespace game {

struct LineOutcome {
    int leadingWilds = 0;
    NormalRun run;
    int multiplier = 0;
    int bonusSymbols = 0;
};

class LinePayTable {
public:
    /// item1 .. item9 (symbol indices 0 to 8).
    std::array<PayRows, 9> items;
    PayRows WildInSequanceAmount;

    /// The multiplier of an ordinary run of `count` symbols of itemIndex.
    int RunMultiplier(int itemIndex, int count) const;
    /// The multiplier of a wild line of `wilds` leading wilds (none below two).
    int WildMultiplier(int wilds) const;
    /// The line's run, multiplier and bonus symbols, as LineItem evaluates them.
    LineOutcome Evaluate(const LineSymbols& symbols) const;
};

}  // namespace game
