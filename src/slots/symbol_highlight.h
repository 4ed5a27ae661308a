#pragma once
// SymbolHighlight: the animation of one symbol on a winning line, as the
// paylines start and stop it; each symbol template carries one.
#include "platform/scene/component.h"

namespace game {

class SymbolHighlight : public platform::Component {
public:
    /// Animates the symbol in the line's style `val`.
    virtual void Highlight(int val) = 0;
    virtual void UnHighlight() = 0;
};

}  // namespace game
