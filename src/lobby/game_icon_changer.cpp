/*
 * Reads the saved choice once in Start, hides the whole icon set and then shows the chosen one;
 * with nothing saved the index is 0.
 */
#include "lobby/game_icon_changer.h"

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {

void GameIconChanger::Start() { UpdateGameplayIcons(platform::World::Current().prefs().GetInt("SelectedIcon", 0)); }

void GameIconChanger::UpdateGameplayIcons(int index) {
    for (auto& icon : gameplayIcons)
        if (icon) icon->SetActive(false);
    // The range is checked before the cast, as a negative index would turn into a huge size_t.
    if (index >= 0 && index < static_cast<int>(gameplayIcons.size()) && gameplayIcons[static_cast<size_t>(index)])
        gameplayIcons[static_cast<size_t>(index)]->SetActive(true);
}

}  // namespace game
