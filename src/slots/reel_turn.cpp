#include "slots/reel_turn.h"

#include <algorithm>

#include "slots/symbol_draw.h"

namespace game {

std::vector<int> DrawReelTurn(platform::Random& random, std::vector<StackSymbol> stack, float luckChance,
                              int pictureCount, int wraps) {
    std::vector<int> turn;
    if (stack.empty()) return turn;
    turn.reserve(static_cast<size_t>(std::max(wraps, 0)));
    for (int k = 0; k < wraps; ++k) {
        StackSymbol wrapped = stack.back();
        wrapped.symbol = DrawSymbol(random, wrapped.lucky, luckChance, wrapped.symbol, pictureCount);
        turn.push_back(wrapped.symbol);
        // The wrapped symbol goes to the top of the stack.
        stack.pop_back();
        stack.insert(stack.begin(), wrapped);
    }
    return turn;
}

}  // namespace game
