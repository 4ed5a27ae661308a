#pragma once
// ColumnScript: one reel, a short stack of symbols (row 0 at the top) that
// scrolls while spinning and stops at the first wrap after a stop request.
#include <array>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace game {

class SlotItem;

class ColumnScript : public platform::Component {
public:
    /// Symbol objects in the stack (rows 0 to noOfItemsInAColumn - 1).
    int noOfItemsInAColumn = 4;
    /// The reel's position, 0 (left) to 4 (right); set by ColumnManager.
    int columnIndex = 0;
    /// The stack, list index = row, top first.
    std::vector<platform::Ref<SlotItem>> slotItemList;
    bool isSpinning = false;
    /// A stop has been requested; the reel stops at its next wrap.
    bool shouldStopSpinning = false;
    /// The row that holds the reel's lucky symbol at the start of every spin.
    int rareItemChance = 0;
    /// Chance in percent that the lucky symbol turns special at each of its wraps.
    int luckyItemPercent = 0;
    /// Snapshot of slotItemList, refreshed every 2 seconds.
    std::vector<platform::Ref<SlotItem>> slotItems;

    ColumnScript();
    void Start() override;

    void StartSpin();
    void StopSpin();
    /// Moves the last symbol of the stack to its top; stops the reel when asked to.
    void MoveLastItem();
    void PopulateColumn();
    void UpdateSlotItemList();

    /// Makes rows 0 to 2 show these symbol indices when the reel next stops.
    void ForceRows(const std::array<int, 3>& rows) { forcedRows_ = rows; }

private:
    std::optional<std::array<int, 3>> forcedRows_;
};

}  // namespace game
