/*
 * Evaluates a line purely from its five symbol indices, with no shared state. The LeadingWilds
 * result goes into TraceNormalRun, and the run's symbol and length then select a pay table and a
 * row in it.
 */
#include "slots/line_evaluation.h"

#include <cstddef>

#include "slots/slot_item_type.h"

namespace game {

int LeadingWilds(const LineSymbols& symbols) {
    int wilds = 0;
    for (int s : symbols) {
        if (SlotItemTypeOf(s) != SlotItemType::Wild) break;
        ++wilds;
    }
    return wilds;
}

NormalRun TraceNormalRun(const LineSymbols& symbols, int leadingWilds) {
    NormalRun run;
    if (leadingWilds >= 2) return run;
    // With 3 and 5 as ordinary symbols and W as wild, W 3 3 W 5 gives count 4 and firstItemIndex
    // 3: wilds extend the run on either side of the symbol, and the 5 ends it.
    for (int s : symbols) {
        const SlotItemType type = SlotItemTypeOf(s);
        if (type == SlotItemType::Wild) {
            ++run.count;
        } else if (type == SlotItemType::Normal && run.firstItemIndex == -1) {
            run.firstItemIndex = s;
            ++run.count;
        } else if (s == run.firstItemIndex) {
            ++run.count;
        } else {
            // A different symbol, or a scatter or bonus, ends the run.
            break;
        }
    }
    return run;
}

int BonusSymbols(const LineSymbols& symbols) {
    int bonus = 0;
    for (int s : symbols)
        if (SlotItemTypeOf(s) == SlotItemType::Bonus) ++bonus;
    return bonus;
}

int ItemTableIndex(int itemIndex) { return itemIndex >= 1 && itemIndex <= 8 ? itemIndex : 0; }

int RowMultiplier(const PayRows& table, int matchCount) {
    if (matchCount < 1 || matchCount > 5) return 0;
    // Row 0 pays a run of five, so a run of 3 reads row 2.
    const std::size_t row = static_cast<std::size_t>(5 - matchCount);
    return row < table.size() ? PayRowValue(table[row]) : 0;
}

}  // namespace game
