/*
 * Turns a symbol index and run length into a multiplier, which stays in winingMultiplyer until the
 * next lookup.
 */
#include "slots/pay_table.h"

#include "slots/line_evaluation.h"

namespace game {

void PayTable::Start() { instance = this; }

const PayRows& PayTable::TableOf(int itemIndex) const {
    const PayRows* const tables[] = {&item1, &item2, &item3, &item4, &item5, &item6, &item7, &item8, &item9};
    return *tables[ItemTableIndex(itemIndex)];
}

int PayTable::CkeckInPayTable(int itemIndex, int matchCount) {
    // Cleared first, since SetMultiplier keeps the old value for lengths outside 1 to 5: a length
    // of 6 thus gives 0.
    winingMultiplyer = 0;
    const PayRows& table = TableOf(itemIndex);
    // With three rows, a run of 3 reads row 2; a run of 2 would need row 3 and pays 0.
    if (5 - matchCount >= static_cast<int>(table.size())) return 0;
    SetMultiplier(matchCount, table);
    return winingMultiplyer;
}

void PayTable::SetMultiplier(int matchCount, const PayRows& payTable) {
    if (matchCount < 1 || matchCount > 5) return;
    // A table without a row for this run length pays nothing for it.
    winingMultiplyer = RowMultiplier(payTable, matchCount);
}

}  // namespace game
