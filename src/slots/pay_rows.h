#pragma once
// A pay table: pay rows indexed by 5 - run length (row 0 pays five in a row,
// row 4 a single symbol); only the second value of a row is read, truncated
// toward zero.
#include <vector>

namespace game {

struct PayRow {
    float x = 0;
    float y = 0;
};
using PayRows = std::vector<PayRow>;

/// A pay row's value as a whole number, truncated toward zero (and held inside
/// the 32-bit range; a value that is not a number pays nothing).
int PayRowValue(const PayRow& row);

}  // namespace game
