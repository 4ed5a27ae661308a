#include "slots/symbol_draw.h"

namespace game {

int DrawSymbol(platform::Random& random, bool luckyItem, float luckChance, int current, int pictureCount) {
    if (!luckyItem) return random.Range(0, kNormalSymbols);
    const int roll = random.Range(0, 100);
    // The chance is greater than the roll: a percent of p succeeds p times in 100.
    if (luckChance > static_cast<float>(roll)) return LuckySymbol(random.Range(1, 4), pictureCount);
    return current;
}

}  // namespace game
