#pragma once
// SlotItem: one symbol object of a reel. Its reel scrolls it while spinning
// and shows on it the symbol each wrap brings; when the reel stops it eases
// into its resting row.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/sprite_renderer.h"
#include "slots/slot_item_type.h"

namespace game {

class ColumnScript;
class SymbolHighlight;

class SlotItem : public platform::Component {
public:
    /// Sound clip names per symbol index (played by the symbol highlight).
    std::vector<std::string> audios;
    /// Picture name per symbol index: 12 entries with the bonus symbol, 11 without.
    std::vector<std::string> slotItemTextures;
    platform::Ref<ColumnScript> myColumnScript;
    /// Current row in the reel's list; always equal to the list index.
    int indexInColumn = 0;
    /// Current symbol index.
    int animationIndex = 0;
    platform::Ref<platform::Transform> myTransform;
    /// The symbol takes part in the current spin.
    bool spin = false;
    SlotItemType itemType = SlotItemType::Normal;
    /// This symbol is the reel's lucky symbol in the current spin.
    bool luckyItem = false;
    /// The reel's lucky percent, copied for the lucky symbol.
    float luckChance = 0;
    /// The highlight component on the symbol template.
    platform::Ref<SymbolHighlight> myEffectScript;

    void Start() override;

    /// Draws a new symbol (ordinary, or special for the lucky symbol) and shows it.
    void SetNewAnim();
    /// Shows symbol `index`: sets animationIndex, itemType and the picture.
    void ShowSymbol(int index);
    /// Tweens the symbol into its resting row over `seconds` and leaves the spin.
    void Settle(float seconds);

private:
    platform::Ref<platform::SpriteRenderer> renderer_;
};

}  // namespace game
