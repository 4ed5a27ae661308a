/*
 * Prices one line from its five symbols: leading wilds are counted first because the run trace
 * takes that count, and bonus symbols are tallied without touching the multiplier.
 */
#include "slots/line_pay_table.h"

#include <cstddef>

namespace game {

int LinePayTable::RunMultiplier(int itemIndex, int count) const {
    return RowMultiplier(items[static_cast<std::size_t>(ItemTableIndex(itemIndex))], count);
}

int LinePayTable::WildMultiplier(int wilds) const { return wilds >= 2 ? RowMultiplier(WildInSequanceAmount, wilds) : 0; }

LineOutcome LinePayTable::Evaluate(const LineSymbols& symbols) const {
    LineOutcome out;
    out.leadingWilds = LeadingWilds(symbols);
    out.run = TraceNormalRun(symbols, out.leadingWilds);
    // Any run with a nonzero count shuts out the wild table, even if its own row pays 0.
    out.multiplier = out.run.count != 0 ? RunMultiplier(out.run.firstItemIndex, out.run.count)
                                        : WildMultiplier(out.leadingWilds);
    out.bonusSymbols = BonusSymbols(symbols);
    return out;
}

}  // namespace game
