/*
 * Runs one reel as a stack of reused symbol objects. StartSpin puts the symbols in motion and
 * schedules StopSpin, which merely sets a flag; MoveLastItem, called for a wrap, rotates the stack
 * and is where the reel really halts. List order, indexInColumn and vertical position describe the
 * same order and have to change together. SlotManager::instance must exist before Start and during
 * spins.
 */
#include "slots/column_script.h"

#include "core/sound_fx_manager.h"
#include "platform/random/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"

namespace game {

ColumnScript::ColumnScript() {
    Expose("StopSpin", [this] { StopSpin(); });
    Expose("UpdateSlotItemList", [this] { UpdateSlotItemList(); });
}

void ColumnScript::Start() {
    slotItemList.clear();
    PopulateColumn();
    InvokeRepeating("UpdateSlotItemList", 2.0f, 2.0f);
}

void ColumnScript::PopulateColumn() {
    SlotManager& slots = *SlotManager::instance;
    const platform::Vector3 origin = transform()->position();
    for (int i = 0; i < noOfItemsInAColumn; ++i) {
        const platform::Vector3 at{origin.x, origin.y - slots.verticalGap * static_cast<float>(i), 0};
        platform::GameObject* go = platform::Instantiate(slots.slotItemPrefab, at, {}, transform());
        // An unset template builds nothing; the missing symbol is reported here.
        SlotItem& item = *platform::Ref<SlotItem>(go ? go->GetComponent<SlotItem>() : nullptr);
        item.indexInColumn = i;
        slotItemList.emplace_back(&item);
    }
    // The lucky row is drawn once for the life of the machine scene.
    rareItemChance = platform::World::Current().random().Range(0, static_cast<int>(slotItemList.size()));
}

void ColumnScript::UpdateSlotItemList() { slotItems = slotItemList; }

void ColumnScript::StartSpin() {
    isSpinning = true;
    shouldStopSpinning = false;
    // Wraps in the last spin may have moved the lucky symbol to another row, so the flag is
    // cleared on the whole stack before the fixed row gets it again.
    for (auto& ref : slotItemList) ref->luckyItem = false;
    for (size_t i = 0; i < slotItemList.size(); ++i) {
        SlotItem& item = *slotItemList[i];
        item.JoinSpin();
        if (static_cast<int>(i) == rareItemChance) {
            item.luckyItem = true;
            item.luckChance = static_cast<float>(luckyItemPercent);
        }
    }
    // The stop requests come later for the reels further right, so they stop left to right.
    Invoke("StopSpin", SlotManager::instance->timeOfSpin + 0.3f * static_cast<float>(columnIndex));
}

void ColumnScript::StopSpin() { shouldStopSpinning = true; }

void ColumnScript::MoveLastItem() {
    const size_t n = slotItemList.size();
    if (n == 0) return;
    // Held in a copy because the shift below overwrites the last entry: A B C D becomes D A B C.
    platform::Ref<SlotItem> last = slotItemList[n - 1];
    platform::Transform* first = slotItemList[0]->transform();
    last->transform()->SetPosition(first->position() + platform::Vector3{0, SlotManager::instance->verticalGap, 0});
    // Rotate the stack: the last symbol becomes the top one.
    for (size_t i = n - 1; i > 0; --i) slotItemList[i] = slotItemList[i - 1];
    slotItemList[0] = last;
    for (size_t i = 0; i < n; ++i) slotItemList[i]->indexInColumn = static_cast<int>(i);

    // Checked after the rotation, so the rows are final when forced symbols go in; with four
    // symbols the fourth keeps its own.
    if (!shouldStopSpinning) return;
    isSpinning = false;
    if (forcedRows_) {
        for (size_t row = 0; row < forcedRows_->size() && row < n; ++row)
            slotItemList[row]->ShowSymbol((*forcedRows_)[row]);
        forcedRows_.reset();
    }
    PlaySound(&SoundFxManager::columnSpinCompleteSound);
    // Reel 4 has the longest stop delay, 1.2 s more than reel 0, so its halt stands for the whole
    // machine.
    if (columnIndex == 4) SlotManager::instance->OnSpinComplete();
}

}  // namespace game
