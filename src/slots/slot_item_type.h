#pragma once
// The kinds of symbol on the reels, and the kind of each symbol index.
#include <cstdint>

namespace game {

enum class SlotItemType : int32_t { Wild = 0, Scatter = 1, Normal = 2, Bonus = 3 };

/// Symbol indices 0 to 8 are the nine ordinary symbols, 9 is wild, 10 scatter
/// and 11 or above bonus.
constexpr SlotItemType SlotItemTypeOf(int animationIndex) {
    if (animationIndex == 9) return SlotItemType::Wild;
    if (animationIndex == 10) return SlotItemType::Scatter;
    if (animationIndex >= 11) return SlotItemType::Bonus;
    return SlotItemType::Normal;
}

}  // namespace game
