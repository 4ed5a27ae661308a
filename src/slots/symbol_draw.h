#pragma once
// The draw a reel symbol makes each time it wraps to the top of its stack:
// an ordinary symbol, uniform over the nine, or for the reel's lucky symbol a
// roll at its lucky percent that turns it into a wild, a scatter or a bonus
// symbol, and otherwise leaves it as it was.
#include "platform/random/random.h"

namespace game {

/// Symbol indices: 0 to 8 ordinary, then wild, scatter and bonus.
constexpr int kNormalSymbols = 9;
constexpr int kWildSymbol = 9;
constexpr int kScatterSymbol = 10;
constexpr int kBonusSymbol = 11;

/// The special symbol a successful lucky roll of b (1 to 3) shows: wild,
/// scatter or bonus; a reel without the bonus picture (pictureCount 11) shows
/// a scatter instead of the bonus symbol.
constexpr int LuckySymbol(int b, int pictureCount) { return b + 8 < pictureCount ? b + 8 : b + 7; }

/// The symbol index after one wrap of a symbol that shows `current`.
int DrawSymbol(platform::Random& random, bool luckyItem, float luckChance, int current, int pictureCount);

}  // namespace game
