/*
 * Reads and scores one payline. SetCurrentLineItems stores the symbols under rowIndex, the trace
 * copies their indices once into plain numbers, and the wild, ordinary, pay and bonus steps work
 * on that copy. The results stay in the fields, where LineManager classifies them and the
 * highlights find how many symbols to light. Reset belongs between two evaluations, because a line
 * with no run and fewer than two wilds leaves the old multiplier and totalWin in place.
 */
#include "slots/line_item.h"

#include "core/coins.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "slots/column_manager.h"
#include "slots/column_script.h"
#include "slots/game_operations.h"
#include "slots/line_evaluation.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "slots/symbol_highlight.h"

namespace game {

void LineItem::Start() {
    for (size_t i = 0; i < rowIndex.size(); ++i)
        lineCoordinates[i] = {static_cast<float>(i), static_cast<float>(rowIndex[i])};
    lineSlotItems = {};
    lineGfx->SetActive(false);
}

void LineItem::SetCurrentLineItems() {
    const ColumnManager& columns = *ColumnManager::instance;
    for (size_t i = 0; i < lineSlotItems.size(); ++i)
        lineSlotItems[i] = columns.GetSlotItemAt(static_cast<int>(i), rowIndex[i]);
}

void LineItem::SetCurrentLineItems(const Reels& reels) {
    // A row outside the reel's list makes at() throw; a negative one turns into a huge size_t and
    // throws too.
    for (size_t i = 0; i < lineSlotItems.size(); ++i)
        lineSlotItems[i] = reels[i]->slotItemList.at(static_cast<size_t>(rowIndex[i]));
}

LineSymbols LineItem::ReadCells() const {
    LineSymbols cells;
    for (size_t i = 0; i < cells.size(); ++i) cells[i] = lineSlotItems[i]->animationIndex;
    return cells;
}

void LineItem::TraceForCombinations() {
    SlotManager& slots = *SlotManager::instance;
    TraceForCombinations(*PayTable::instance, slots.betPerLineAmount);
}

void LineItem::TraceForCombinations(PayTable& payTable, int32_t betPerLine) {
    const LineSymbols cells = ReadCells();
    // The wilds come first because the ordinary trace needs their count. Wild, A, A, B, B gives
    // count 3 and pays as A; two leading wilds give count 0, so the wild table is used instead.
    TraceForWildOnly(cells);
    TraceForNormalCombinations(cells);
    if (count != 0)
        CalculateReward(payTable, betPerLine);
    else
        CalculateRewardForWild(payTable, betPerLine);
    TraceForBonus(cells);
}

void LineItem::TraceForWildOnly() { TraceForWildOnly(ReadCells()); }

void LineItem::TraceForWildOnly(const LineSymbols& cells) { WildInSequanceCount = LeadingWilds(cells); }

void LineItem::TraceForNormalCombinations() { TraceForNormalCombinations(ReadCells()); }

void LineItem::TraceForNormalCombinations(const LineSymbols& cells) {
    const NormalRun run = TraceNormalRun(cells, WildInSequanceCount);
    count = run.count;
    firstItemIndex = run.firstItemIndex;
}

void LineItem::CalculateReward() { CalculateReward(*PayTable::instance, SlotManager::instance->betPerLineAmount); }

void LineItem::CalculateReward(PayTable& payTable, int32_t betPerLine) {
    winingMultiplyer = payTable.CkeckInPayTable(firstItemIndex, count);
    // A line win past the 32-bit range stops at INT32_MAX instead of overflowing.
    totalWin = SatMul(betPerLine, winingMultiplyer);
    // Drawn for every nonzero run, even one whose multiplier is 0.
    animationSelection = platform::World::Current().random().Range(0, 3);
}

void LineItem::CalculateRewardForWild() {
    CalculateRewardForWild(*PayTable::instance, SlotManager::instance->betPerLineAmount);
}

void LineItem::CalculateRewardForWild(PayTable& payTable, int32_t betPerLine) {
    // Leaves the multiplier and win untouched, which means 0 after Reset.
    if (WildInSequanceCount < 2) return;
    // SetMultiplier leaves its result in the pay table, which the lines share, so it is copied out
    // before another line's lookup can replace it.
    payTable.SetMultiplier(WildInSequanceCount, payTable.WildInSequanceAmount);
    winingMultiplyer = payTable.winingMultiplyer;
    animationSelection = 6;
    totalWin = SatMul(betPerLine, winingMultiplyer);
}

void LineItem::TraceForBonus() { TraceForBonus(ReadCells()); }

void LineItem::TraceForBonus(const LineSymbols& cells) {
    // Stored during free spins too, since LineManager::CheckForBonusWin needs it to hold the
    // round.
    bonusSlotItemCount = BonusSymbols(cells);
    // Three bonus symbols arm the bonus round, except during free spins (the
    // hit is then held until the series ends). When no bonus scene takes over
    // (a machine without one), the bonus popup's hand-over clears the flag
    // again and gives the controls back.
    if (bonusSlotItemCount >= 3 && !GameOperations::instance->isFreeSpinEnable)
        LineManager::instance->isBonusRoundEnable = true;
}

void LineItem::Reset() {
    winingMultiplyer = 0;
    totalWin = 0;
    StopAllCoroutines();
    StopSlotitemAnimation();  // still uses the previous run
    showEffect = false;
    count = 0;
    platform::Transform* gfx = lineGfx->transform();
    platform::Vector3 p = gfx->localPosition();
    p.z = 0;
    gfx->SetLocalPosition(p);
    bonusSlotItemCount = 0;
    WildInSequanceCount = 0;
    GameOperations& operations = *GameOperations::instance;
    // These belong to the whole machine, so resetting even one line affects them for all.
    operations.ScatterSlotItemCount = 0;
    operations.DestroyIndication();
}

void LineItem::ShowSlotItemAnimation() {
    const int matched = NoOfItemMatched();
    for (int i = 0; i < matched && i < static_cast<int>(lineSlotItems.size()); ++i)
        lineSlotItems[static_cast<size_t>(i)]->myEffectScript->Highlight(animationSelection);
}

// Must run while count and WildInSequanceCount still describe the lit run. On a line not yet
// evaluated both are 0, so its empty symbol refs are not touched.
void LineItem::StopSlotitemAnimation() {
    const int matched = NoOfItemMatched();
    for (int i = 0; i < matched && i < static_cast<int>(lineSlotItems.size()); ++i)
        lineSlotItems[static_cast<size_t>(i)]->myEffectScript->UnHighlight();
}

void LineItem::ShowBonusItemAnimation() {
    for (const auto& ref : lineSlotItems)
        if (ref->itemType == SlotItemType::Bonus) ref->myEffectScript->Highlight(animationSelection);
}

void LineItem::EnableLine(bool enable) { lineGfx->SetActive(enable); }

}  // namespace game
