#pragma once
// LineItem: one payline. After the reels stop it reads its five symbols,
// finds its winning run from the left, looks it up in the pay table and
// stores its multiplier and coin win. It also counts its bonus symbols.
#include <array>
#include <cstdint>
#include <utility>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "slots/line_evaluation.h"

namespace game {

class ColumnScript;
class PayTable;
class SlotItem;

class LineItem : public platform::Component {
public:
    /// For reels 0 to 4, the row (0 to 2, top first) the line passes through.
    std::array<int, 5> rowIndex{};
    /// Entry i = (reel i, row of the line on reel i).
    std::array<std::pair<float, float>, 5> lineCoordinates{};
    /// The symbols on the line after the last evaluation, reel 0 first.
    std::array<platform::Ref<SlotItem>, 5> lineSlotItems{};
    /// The drawn line; hidden on the first frame.
    platform::Ref<platform::GameObject> lineGfx;
    /// Symbol index of the winning symbol, -1 when none.
    int firstItemIndex = -1;
    int firstIndexWild = 0;
    /// Length of the ordinary winning run, leading wilds included.
    int count = 0;
    /// Bonus symbols anywhere on the line.
    int bonusSlotItemCount = 0;
    /// Leading wild symbols, from reel 0.
    int WildInSequanceCount = 0;
    /// Highlight containers owned by the line animation.
    platform::Ref<platform::GameObject> normalItemBoxContainer, wildItemBoxContainer, bonusItemContainer;
    /// Highlight style: 0 to 2 for an ordinary win, 6 for a wild win.
    int animationSelection = 0;
    platform::Ref<platform::GameObject> wildItemIndication;
    bool showEffect = false;
    int winingMultiplyer = 0;
    /// The line's win in coins: bet per line x multiplier.
    int32_t totalWin = 0;
    /// The line's position in the line set, written at every read.
    int lineNumberIndex = 0;

    void Start() override;

    void SetCurrentLineItems();
    void TraceForCombinations();
    void TraceForWildOnly();
    void TraceForNormalCombinations();
    void CalculateReward();
    void CalculateRewardForWild();
    void TraceForBonus();
    void Reset();

    // The same read and evaluation for the line set, which looks the reels,
    // the pay table and the bet up once for all its lines.
    using Reels = std::array<const ColumnScript*, 5>;
    void SetCurrentLineItems(const Reels& reels);
    void TraceForCombinations(PayTable& payTable, int32_t betPerLine);

    /// count when it is not 0, else WildInSequanceCount: the winning symbols from reel 0.
    int NoOfItemMatched() const { return count != 0 ? count : WildInSequanceCount; }
    void ShowSlotItemAnimation();
    void StopSlotitemAnimation();
    void ShowBonusItemAnimation();
    void EnableLine(bool enable);

private:
    // The evaluation reads the five symbols once and evaluates their indices
    // with the machine's one line evaluation (line_evaluation.h).
    LineSymbols ReadCells() const;
    void TraceForWildOnly(const LineSymbols& cells);
    void TraceForNormalCombinations(const LineSymbols& cells);
    void TraceForBonus(const LineSymbols& cells);
    void CalculateReward(PayTable& payTable, int32_t betPerLine);
    void CalculateRewardForWild(PayTable& payTable, int32_t betPerLine);
};

}  // namespace game
