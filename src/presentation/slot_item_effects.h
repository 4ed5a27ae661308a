#pragma once
// SlotItemEffects: the highlight animation of one symbol on a winning line.
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "slots/symbol_highlight.h"

namespace game {

class SlotItem;

class SlotItemEffects : public SymbolHighlight {
public:
    platform::Ref<SlotItem> mySlotItemScript;
    bool isHighlighting = false;

    SlotItemEffects();

    void Start() override;
    /// Plays the symbol's sound and animates it in style `val`: 0 punch, 1 grow in
    /// width, 2 grow in height, any other value no movement.
    void Highlight(int val) override;
    void UnHighlight() override;
    /// A quarter turn back into place (available by name).
    void DoAnimation();

private:
    /// The symbol's scale as its template made it; every highlight starts
    /// from it, so an animation cut short never leaves the symbol distorted.
    platform::Vector3 restScale_ = platform::Vector3::one();
};

}  // namespace game
