#pragma once
// The turn of one reel in one spin, drawn whole when the spin starts: the
// symbol each of its wraps brings to the top of the stack, in wrap order. A
// reel always turns the same number of wraps (its stack starts from the
// resting rows), so a spin's window and everything it leaves for the next spin
// (the lucky symbol's picture, the generator's state) depend only on the
// draws, never on how fast the turn is shown: a quick stop or turbo plays the
// same turn sooner.
#include <vector>

#include "platform/random/random.h"

namespace game {

/// One symbol of a reel's stack when the spin starts, top first.
struct StackSymbol {
    int symbol = 0;
    /// The reel's lucky symbol of this spin.
    bool lucky = false;
};

/// Fills `turn` with the symbols `wraps` wraps show, first wrap first. The
/// bottom symbol of the stack wraps each time: an ordinary one draws an
/// ordinary symbol, the lucky one rolls `luckChance` and keeps what it showed
/// when the roll fails. The stack is drawn on in place; both lists keep their
/// storage from spin to spin.
void DrawReelTurn(platform::Random& random, std::vector<StackSymbol>& stack, float luckChance, int pictureCount,
                  int wraps, std::vector<int>& turn);

}  // namespace game
