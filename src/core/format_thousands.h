#pragma once
// The display form of every amount of coins: digits grouped by thousands with
// commas ("#,##0"), e.g. 1234567 -> "1,234,567", -1500 -> "-1,500".
#include <cstdint>
#include <string>
#include <string_view>

namespace game {

std::string FormatThousands(int64_t value);

/// Reads back an amount shown in that form (a display that counts on from
/// what it shows); 0 when the text does not start with a number.
int64_t ParseThousands(std::string_view text);

}  // namespace game
