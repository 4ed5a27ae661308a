/*
 * Answers from one constant table both what a segment name pays and which names pay at all, so the
 * lookup and the message text cannot disagree.
 */
#include "bonus/casino_wheel_prizes.h"

#include <array>
#include <utility>

namespace game {
namespace {

// The names are listed in messages in this order. Removing a prize means lowering the 12 as well,
// or the spare entry holds a null name that the lookup would compare with.
constexpr std::array<std::pair<const char*, int32_t>, 12> kPrizes{{{"100", 100},
                                                                    {"250", 250},
                                                                    {"300", 300},
                                                                    {"500", 500},
                                                                    {"670", 670},
                                                                    {"750", 750},
                                                                    {"900", 900},
                                                                    {"1000", 1000},
                                                                    {"1200", 1200},
                                                                    {"1700", 1700},
                                                                    {"5000", 5000},
                                                                    {"Jackpot", 50000}}};

}  // namespace

std::optional<int32_t> CasinoWheelPrizeOf(const std::string& segment) {
    // The match is exact and case-sensitive: "Jackpot" pays 50000, "jackpot" pays none.
    for (const auto& [name, coins] : kPrizes)
        if (segment == name) return coins;
    return std::nullopt;
}

std::string CasinoWheelPrizeNames() {
    std::string names;
    // The separator depends on position, so the text ends "1700, 5000 or Jackpot".
    for (size_t i = 0; i < kPrizes.size(); ++i)
        names += (i == 0 ? "" : i + 1 == kPrizes.size() ? " or " : ", ") + std::string(kPrizes[i].first);
    return names;
}

}  // namespace game
