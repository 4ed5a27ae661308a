/*
 * Ties each scene name and build index to the function that builds the scene. Builders that need
 * the machine configuration are wrapped in lambdas holding a shared pointer to it, so the data
 * lives as long as those registrations do.
 */
#include "scenes/scene_registry.h"

#include <string>

#include "platform/scene/world.h"
#include "scenes/bonus_scenes.h"
#include "scenes/game_play_scene.h"
#include "scenes/leaderboard_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/mini_game_scenes.h"
#include "scenes/splash_scene.h"

namespace scenes {

void RegisterAllScenes(platform::World& world, std::shared_ptr<const GameData> data) {
    auto& sm = world.scenes();
    sm.Register("Splash", 0, BuildSplashScene);
    sm.Register("Main Menu", 1, [data] { BuildMainMenuScene(data); });
    sm.Register("Game Play", 2, [data] { BuildGamePlayScene(data); });
    // Theme scenes take the indices from 3 up, so theme 0 is 3 and theme 6 is 9. The next fixed
    // index is 10: more than seven themes would collide with the bonus scenes.
    for (int i = 0; i < game::kThemeCount; ++i) {
        auto theme = static_cast<game::Themes>(i);
        // The builder takes a plain reference, which stays valid because the lambda owns a share
        // of the data; the pointer must not be null.
        sm.Register(std::string(game::ThemeName(theme)) + " Theme", 3 + i, [data, theme] { BuildThemeScene(*data, theme); });
    }
    sm.Register("EgyptBonusGame", 10, [data] { BuildEgyptBonusScene(*data); });
    sm.Register("CasinoBonusGame", 11, [data] { BuildCasinoBonusScene(*data); });
    sm.Register("Leaderboard", 12, BuildLeaderboardScene);
    sm.Register("Ladder Game", 13, BuildLadderScene);
    sm.Register("Area Capture Game", 14, BuildAreaCaptureScene);
}

}  // namespace scenes
