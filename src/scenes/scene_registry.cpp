#include "scenes/scene_registry.h"

#include <functional>
#include <string>

#include "core/screen_settings.h"
#include "core/sound_settings.h"
#include "platform/scene/world.h"
#include "scenes/bonus_scenes.h"
#include "scenes/daily_data.h"
#include "scenes/daily_rewards.h"
#include "scenes/game_play_scene.h"
#include "scenes/leaderboard_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/mini_game_scenes.h"
#include "scenes/splash_scene.h"

namespace scenes {
namespace {

/// A scene that is loaded on its own gets the player's sound and screen
/// settings (the volumes, the mute key, F11) before its own objects; the
/// machines' theme scenes, loaded beside "Game Play", share its copy.
std::function<void()> WithPlayerSettings(std::function<void()> build) {
    return [build = std::move(build)] {
        platform::GameObject* go = platform::World::Current().CreateGameObject("Player Settings");
        go->AddComponent<game::SoundSettings>();
        go->AddComponent<game::ScreenSettings>();
        build();
    };
}

}  // namespace

void RegisterAllScenes(platform::World& world, std::shared_ptr<const GameData> data) {
    InstallDailyServices(world, DailyData::Default(), data);
    auto& sm = world.scenes();
    sm.Register("Splash", 0, WithPlayerSettings(BuildSplashScene));
    sm.Register("Main Menu", 1, WithPlayerSettings([data] { BuildMainMenuScene(data); }));
    sm.Register("Game Play", 2, WithPlayerSettings([data] { BuildGamePlayScene(data); }));
    for (int i = 0; i < game::kThemeCount; ++i) {
        auto theme = static_cast<game::Themes>(i);
        sm.Register(std::string(game::ThemeName(theme)) + " Theme", 3 + i, [data, theme] { BuildThemeScene(*data, theme); });
    }
    sm.Register("EgyptBonusGame", 10, WithPlayerSettings([data] { BuildEgyptBonusScene(*data); }));
    sm.Register("CasinoBonusGame", 11, WithPlayerSettings([data] { BuildCasinoBonusScene(*data); }));
    sm.Register("Leaderboard", 12, WithPlayerSettings(BuildLeaderboardScene));
    sm.Register("Ladder Game", 13, WithPlayerSettings(BuildLadderScene));
    sm.Register("Area Capture Game", 14, WithPlayerSettings(BuildAreaCaptureScene));
}

}  // namespace scenes
