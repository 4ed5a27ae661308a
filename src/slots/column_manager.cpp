/*
 * Starts a spin's reels from left to right and can cut that sequence short. StartSpinningColumn
 * and FinishSpinNow share started_, so the latter starts just the reels the routine has not
 * reached, while quickStop_ ends the routine's waits between reels.
 */
#include "slots/column_manager.h"

#include "slots/column_script.h"
#include "slots/slot_item.h"

namespace game {

void ColumnManager::Awake() { instance = this; }

void ColumnManager::Start() {
    for (size_t i = 0; i < columnScripts.size(); ++i) columnScripts[i]->columnIndex = static_cast<int>(i);
}

platform::Routine ColumnManager::StartSpinningColumn() {
    // A forced window belongs to this spin only: take it now, so a window set
    // while the reels run waits for the spin after.
    if (forcedWindow) {
        const Window window = *forcedWindow;
        forcedWindow.reset();
        // The window is stored by row, so it is turned here: reel 2 gets window[0][2],
        // window[1][2] and window[2][2], top to bottom.
        for (size_t i = 0; i < columnScripts.size() && i < window[0].size(); ++i)
            columnScripts[i]->ForceRows({window[0][i], window[1][i], window[2][i]});
    }
    quickStop_ = false;
    started_ = 0;
    for (size_t i = 0; i < columnScripts.size(); ++i) {
        columnScripts[i]->StartSpin();
        started_ = i + 1;
        if (quickStop_) {
            columnScripts[i]->StopSpin();
            continue;
        }
        co_await platform::WaitForSeconds{0.05f};
    }
}

void ColumnManager::QuickStop() {
    quickStop_ = true;
    for (auto& column : columnScripts)
        if (column->isSpinning) column->StopSpin();
}

void ColumnManager::FinishSpinNow() {
    quickStop_ = true;
    // A reel must have started before it can finish, because StartSpin is what draws its turn.
    for (; started_ < columnScripts.size(); ++started_) columnScripts[started_]->StartSpin();
    for (auto& column : columnScripts)
        if (column->isSpinning) column->FinishTurn();
}

const platform::Ref<SlotItem>& ColumnManager::GetSlotItemAt(int columnIndex, int rowIndex) const {
    const ColumnScript& column = *columnScripts.at(static_cast<size_t>(columnIndex));
    return column.slotItemList.at(static_cast<size_t>(rowIndex));
}

}  // namespace game
