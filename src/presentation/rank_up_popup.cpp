/*
 * Words a level-up message once, at Start, from the rank's current level and the table of unlocks.
 */
#include "presentation/rank_up_popup.h"

#include "core/format_thousands.h"
#include "platform/scene/world.h"
#include "slots/rank.h"

namespace game {

void RankUpPopup::Start() {
    const Rank* rank = platform::World::Current().FindObjectOfType<Rank>();
    if (!rank) return;
    const int level = rank->Level();
    if (levelText) levelText->text = "LEVEL " + std::to_string(level) + "!";
    if (!unlockText) return;
    // An unlock text wins over the bonus; a level with neither gets the plain message. Without a
    // rank the texts stay as they were.
    if (auto it = unlocks.find(level); it != unlocks.end()) {
        unlockText->text = it->second;
    } else if (const int32_t bonus = rank->BonusCoinsOfLevel(level); bonus > 0) {
        unlockText->text = "Level bonus of " + FormatThousands(bonus) + " coins in the lobby";
    } else {
        unlockText->text = "RANK UP!";
    }
}

}  // namespace game
