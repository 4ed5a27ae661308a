#pragma once
// The display form of animated coin amounts: digits grouped by thousands with
// commas ("#,##0"), e.g. 1234567 -> "1,234,567", -1500 -> "-1,500".
#include <cstdint>
#include <string>

namespace game {

std::string FormatThousands(int64_t value);

}  // namespace game
