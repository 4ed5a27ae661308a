#include "slots/line_item.h"

#include "core/coins.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "presentation/slot_item_effects.h"
#include "slots/column_manager.h"
#include "slots/game_operations.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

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

void LineItem::TraceForCombinations() {
    TraceForWildOnly();
    TraceForNormalCombinations();
    if (count != 0)
        CalculateReward();
    else
        CalculateRewardForWild();
    TraceForBonus();
}

void LineItem::TraceForWildOnly() {
    WildInSequanceCount = 0;
    for (const auto& ref : lineSlotItems) {
        if (ref->itemType != SlotItemType::Wild) break;
        ++WildInSequanceCount;
    }
}

void LineItem::TraceForNormalCombinations() {
    count = 0;
    firstItemIndex = -1;
    // A line that starts with two or more wilds is a wild line, never an ordinary run.
    if (WildInSequanceCount >= 2) return;
    for (const auto& ref : lineSlotItems) {
        const SlotItem& item = *ref;
        if (item.itemType == SlotItemType::Wild) {
            ++count;
        } else if (item.itemType == SlotItemType::Normal && firstItemIndex == -1) {
            firstItemIndex = item.animationIndex;
            ++count;
        } else if (item.animationIndex == firstItemIndex) {
            ++count;
        } else {
            // A different symbol, or a scatter or bonus, ends the run.
            break;
        }
    }
}

void LineItem::CalculateReward() {
    winingMultiplyer = PayTable::instance->CkeckInPayTable(firstItemIndex, count);
    totalWin = SatMul(SlotManager::instance->betPerLineAmount, winingMultiplyer);
    animationSelection = platform::World::Current().random().Range(0, 3);
}

void LineItem::CalculateRewardForWild() {
    if (WildInSequanceCount < 2) return;
    PayTable& table = *PayTable::instance;
    table.SetMultiplier(WildInSequanceCount, table.WildInSequanceAmount);
    winingMultiplyer = table.winingMultiplyer;
    animationSelection = 6;
    totalWin = SatMul(SlotManager::instance->betPerLineAmount, winingMultiplyer);
}

void LineItem::TraceForBonus() {
    bonusSlotItemCount = 0;
    for (const auto& ref : lineSlotItems) {
        if (ref->itemType != SlotItemType::Bonus) continue;
        ++bonusSlotItemCount;
        // Three bonus symbols arm the bonus round, except during free spins
        // (the hit is then held until the series ends) and in a machine that
        // has no bonus round to hand over to: there the flag would keep the
        // controls disabled for the rest of the scene, so it is never armed.
        if (bonusSlotItemCount >= 3 && !GameOperations::instance->isFreeSpinEnable &&
            SlotManager::ThemeHasBonusRound())
            LineManager::instance->isBonusRoundEnable = true;
    }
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
    operations.ScatterSlotItemCount = 0;
    operations.DestroyIndication();
}

void LineItem::ShowSlotItemAnimation() {
    const int matched = NoOfItemMatched();
    for (int i = 0; i < matched && i < static_cast<int>(lineSlotItems.size()); ++i)
        lineSlotItems[static_cast<size_t>(i)]->myEffectScript->Highlight(animationSelection);
}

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
