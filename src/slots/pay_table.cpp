#include "slots/pay_table.h"

#include <cmath>
#include <limits>

namespace game {

void PayTable::Start() { instance = this; }

int PayTable::RowValue(const PayRow& row) {
    const float v = std::trunc(row.y);
    if (!(v == v)) return 0;  // not a number
    constexpr float lo = static_cast<float>(std::numeric_limits<int>::min());
    constexpr float hi = 2147483520.0f;  // the largest float below 2^31
    if (v <= lo) return std::numeric_limits<int>::min();
    if (v >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

int PayTable::CkeckInPayTable(int itemIndex, int matchCount) {
    winingMultiplyer = 0;
    const PayRows* tables[] = {&item1, &item2, &item3, &item4, &item5, &item6, &item7, &item8, &item9};
    const PayRows& table = (itemIndex >= 1 && itemIndex <= 8) ? *tables[itemIndex] : item1;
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
