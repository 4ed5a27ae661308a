/*
 * Works out the unpaid level bonuses by comparing the rank's level with the saved last collected
 * level, and mirrors the result in the lobby's marks, button and texts. Update polls, but redraws
 * only on a change. A collector has to read Waiting before calling MarkCollected, since the amount
 * is 0 afterwards.
 */
#include "lobby/level_bonus.h"

#include <algorithm>
#include <string>

#include "core/coins.h"
#include "core/format_thousands.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {

int32_t CollectedLevel() { return platform::World::Current().prefs().GetInt(LevelBonus::kCollectedKey, 0); }

}  // namespace

int32_t LevelBonus::Waiting(const Rank& rank) {
    int32_t total = 0;
    // With level 3 collected and the rank at 5, levels 4 and 5 are added. A negative saved value
    // counts as 0, so the sum starts no lower than level 1.
    for (int32_t level = std::max(CollectedLevel(), 0) + 1; level <= rank.Level(); ++level)
        total = SatAdd(total, rank.BonusCoinsOfLevel(level));
    return total;
}

void LevelBonus::MarkCollected(const Rank& rank) {
    // The larger value is kept, so a rank below the saved level cannot make collected bonuses
    // payable again.
    platform::World::Current().prefs().SetInt(kCollectedKey, std::max(rank.Level(), CollectedLevel()));
}

void LevelBonus::Update() {
    if (!rank) return;
    const int32_t level = rank->Level();
    const int32_t waiting = Waiting(*rank);
    // Both remembered values start at -1, a pair no real state matches, so the first frame with a
    // rank fills the controls.
    if (level == shownLevel_ && waiting == shownWaiting_) return;
    shownLevel_ = level;
    shownWaiting_ = waiting;
    for (auto& mark : waitingMarks)
        if (mark) mark->SetActive(waiting > 0);
    if (collectButton) collectButton->interactable = waiting > 0;
    if (collectCaption) collectCaption->text = waiting > 0 ? "COLLECT " + FormatThousands(waiting) : "COLLECTED";
    if (!message) return;
    if (waiting > 0) {
        message->text = "Your level " + std::to_string(level) + " bonus is waiting: " + FormatThousands(waiting) + " coins!";
    } else if (const int32_t next = rank->BonusCoinsOfLevel(level + 1); next > 0) {
        message->text = "You have collected your level " + std::to_string(level) + " bonus. Reach level " +
                        std::to_string(level + 1) + " for " + FormatThousands(next) + " more coins!";
    } else {
        message->text = "You have collected your level " + std::to_string(level) + " bonus.";
    }
}

}  // namespace game
