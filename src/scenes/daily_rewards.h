#pragma once
// The daily rewards as the lobby shows them: the gift and its countdown, the
// daily challenge, the missions panel (five spin missions, three watch-ads
// missions, the level-up and share missions), the reward notice, the return
// reward's panel, and the components behind them, all in one tree that lives
// across scene loads (built once; a later build returns it). Also the house
// video's clip and the notification permission question, as templates for
// the services that show them.
#include "platform/scene/game_object.h"
#include "platform/scene/templates.h"
#include "scenes/daily_data.h"
#include "scenes/game_data.h"

namespace platform {
class World;
}
namespace game {
class MainScreen;
}

namespace scenes {

/// The tree "Daily Rewards" (and the "AdsManager"), built on first call;
/// every call ties it to the lobby being built: the gift hides its theme panel
/// and the return reward counts up its balance (both may be null).
platform::GameObject* BuildDailyRewards(const DailyData& daily, platform::GameObject* themesPanel = nullptr,
                                        game::MainScreen* mainScreen = nullptr);
/// The full-screen clip of a house video showing one of `daily.ads.clipThemes`.
platform::Template HouseVideoClip(const DailyData& daily, const GameData& game);
/// The question asking for the permission to post reminders.
platform::Template PermissionQuestion();
/// Installs the house-video service and the permission question of this configuration.
void InstallDailyServices(platform::World& world, std::shared_ptr<const DailyData> daily,
                          std::shared_ptr<const GameData> game);

}  // namespace scenes
