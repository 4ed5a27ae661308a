#include "slots/pay_table.h"

#include <limits>

namespace game {

void PayTable::Start() { instance = this; }

int PayTable::RowValue(const PayRow& row) {
    const float y = row.y;
    // The conversion truncates toward zero; values outside the 32-bit range
    // stop at its ends, and a value that is not a number pays nothing.
    if (y >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (y > -2147483648.0f) return static_cast<int>(y);
    return y == y ? std::numeric_limits<int>::min() : 0;
}

const PayRows& PayTable::TableOf(int itemIndex) const {
    switch (itemIndex) {
        case 1: return item2;
        case 2: return item3;
        case 3: return item4;
        case 4: return item5;
        case 5: return item6;
        case 6: return item7;
        case 7: return item8;
        case 8: return item9;
        default: return item1;  // symbol 0, and any index outside the nine
    }
}

int PayTable::CkeckInPayTable(int itemIndex, int matchCount) {
    winingMultiplyer = 0;
    const PayRows& table = TableOf(itemIndex);
    if (5 - matchCount >= static_cast<int>(table.size())) return 0;
    SetMultiplier(matchCount, table);
    return winingMultiplyer;
}

void PayTable::SetMultiplier(int matchCount, const PayRows& payTable) {
    if (matchCount < 1 || matchCount > 5) return;
    const size_t row = static_cast<size_t>(5 - matchCount);
    // A table without a row for this run length pays nothing for it.
    winingMultiplyer = row < payTable.size() ? RowValue(payTable[row]) : 0;
}

}  // namespace game
