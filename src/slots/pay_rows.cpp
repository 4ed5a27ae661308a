#include "slots/pay_rows.h"

#include <limits>

namespace game {

int PayRowValue(const PayRow& row) {
    const float y = row.y;
    // The conversion truncates toward zero; values outside the 32-bit range
    // stop at its ends.
    if (y >= 2147483648.0f) return std::numeric_limits<int>::max();
    if (y > -2147483648.0f) return static_cast<int>(y);
    return y == y ? std::numeric_limits<int>::min() : 0;
}

}  // namespace game
