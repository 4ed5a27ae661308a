#pragma once
// ColumnScript: one reel, a short stack of symbols (row 0 at the top). When a
// spin starts the reel draws its whole turn (how many wraps it makes and the
// symbol each wrap brings, see reel_turn.h); it then scrolls its stack and
// stops at its last wrap. Showing the turn faster (turbo) or at once (a quick
// stop) brings the same symbols to rest.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "slots/reel_turn.h"

namespace game {

class SlotItem;
class SlotManager;

class ColumnScript : public platform::Component {
public:
    /// Symbol objects in the stack (rows 0 to noOfItemsInAColumn - 1).
    int noOfItemsInAColumn = 4;
    /// The reel's position, 0 (left) to 4 (right); set by ColumnManager.
    int columnIndex = 0;
    /// Wraps of the stack in every spin (from the machine's data).
    int wrapsPerSpin = 14;
    /// The stack, list index = row, top first. Only the reel rearranges it (at
    /// each wrap); a turning reel moves these objects through pointers taken at
    /// the start of its spin, taken again when an engine object is freed or the
    /// stack changes size.
    std::vector<platform::Ref<SlotItem>> slotItemList;
    bool isSpinning = false;
    /// A quick stop was asked: the rest of the turn is played out at once.
    bool shouldStopSpinning = false;
    /// The row that holds the reel's lucky symbol at the start of every spin.
    int rareItemChance = 0;
    /// Chance in percent that the lucky symbol turns special at each of its wraps.
    int luckyItemPercent = 0;
    /// Snapshot of slotItemList, refreshed every 2 seconds.
    std::vector<platform::Ref<SlotItem>> slotItems;

    ColumnScript();
    void Start() override;
    void Update() override;

    /// Draws the reel's turn and starts scrolling.
    void StartSpin();
    /// Quick stop: the reel plays out the rest of its turn in its next frame.
    void StopSpin();
    /// The reel plays out the rest of its turn now, without waiting for a frame.
    void FinishTurn();
    /// Moves the last symbol of the stack to its top, showing the turn's next
    /// symbol; stops the reel after its last wrap.
    void MoveLastItem();
    void PopulateColumn();
    void UpdateSlotItemList();

    /// Makes rows 0 to 2 show these symbol indices when the reel next stops.
    void ForceRows(const std::array<int, 3>& rows) { forcedRows_ = rows; }

private:
    void Stop();
    /// Plain pointers to the stack's objects (in list order) and to the spin
    /// controller, taken from their handles and good while no engine object
    /// has been freed since, the controller is the same and the stack keeps
    /// its size. Held() takes them again when that no longer holds, and is
    /// false while one of them is gone: the handles are read then, and report it.
    struct Symbol {
        SlotItem* item;
        platform::Transform* transform;
    };
    bool Held();
    bool Retake();
    /// Moves the symbols down by `step` while each hangs straight from the
    /// plain reel, with the sums of the general move; gives how many it moved
    /// and, when it moved them all, the last one's height in the world.
    size_t MovePlain(const platform::Transform* reel, float step, float& bottom);
    /// Moves the symbols from row `from` on down by `step` in the world;
    /// gives the last one's height in the world.
    float MoveRest(size_t from, bool plain, float step);
    /// Wraps every symbol that passed the bottom edge.
    void WrapPassed();

    std::vector<Symbol> symbols_;
    SlotManager* slots_ = nullptr;
    platform::Ref<SlotManager> heldSlots_;
    uint64_t heldReleases_ = ~uint64_t{0};

    std::optional<std::array<int, 3>> forcedRows_;
    /// The symbols of this spin's wraps, and how many have been shown.
    std::vector<int> turn_;
    std::vector<StackSymbol> stack_;  // the stack the turn is drawn from, kept for its storage
    size_t wrapsDone_ = 0;
};

}  // namespace game
