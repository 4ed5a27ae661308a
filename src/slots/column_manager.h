#pragma once
// ColumnManager: the five reels of the machine. Starts them one after the
// other and answers which symbol rests in a given reel and row.
#include <array>
#include <optional>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

namespace game {

class ColumnScript;
class SlotItem;

class ColumnManager : public platform::Component {
public:
    static inline thread_local platform::Ref<ColumnManager> instance;

    /// A resting window for the next spin, for checks and quality assurance:
    /// rows 0 to 2, reels 0 to 4, symbol indices. Taken (and cleared) when the
    /// next spin starts; each reel then shows its three forced symbols when it
    /// stops. When unset the reels draw as always.
    using Window = std::array<std::array<int, 5>, 3>;
    static inline thread_local std::optional<Window> forcedWindow;

    /// The reels, left to right (five entries).
    std::vector<platform::Ref<ColumnScript>> columnScripts;

    void Awake() override;
    void Start() override;

    /// Starts the reels in order, 0.05 seconds apart.
    platform::Routine StartSpinningColumn();
    /// Every reel plays out the rest of its turn at once, those not yet
    /// started included.
    void QuickStop();
    /// The game closes while the reels turn: every reel, those not yet started
    /// included, plays out the rest of its turn at once, so the spin rests on
    /// the window it was going to show and can be paid.
    void FinishSpinNow();
    /// The symbol at list index rowIndex of reel columnIndex. A missing reel
    /// is reported as a missing reference, an index outside the machine as an
    /// out-of-range error.
    const platform::Ref<SlotItem>& GetSlotItemAt(int columnIndex, int rowIndex) const;

private:
    bool quickStop_ = false;
    /// Reels of the current spin started so far.
    size_t started_ = 0;
};

}  // namespace game
