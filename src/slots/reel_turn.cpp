#include "slots/reel_turn.h"

#include <algorithm>

#include "slots/symbol_draw.h"

namespace game {

void DrawReelTurn(platform::Random& random, std::vector<StackSymbol>& stack, float luckChance, int pictureCount,
                  int wraps, std::vector<int>& turn) {
    turn.clear();
    if (stack.empty()) return;
    turn.reserve(static_cast<size_t>(std::max(wraps, 0)));
    // Each wrap moves the bottom symbol to the top. The stack is not moved:
    // after k wraps its bottom is the symbol that started k rows above it.
    const size_t n = stack.size();
    for (int k = 0; k < wraps; ++k) {
        StackSymbol& wrapped = stack[n - 1 - static_cast<size_t>(k) % n];
        wrapped.symbol = DrawSymbol(random, wrapped.lucky, luckChance, wrapped.symbol, pictureCount);
        turn.push_back(wrapped.symbol);
    }
}

}  // namespace game
