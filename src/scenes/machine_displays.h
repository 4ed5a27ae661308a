#pragma once
// Builders of what the machine and the bonus rounds share: the coin display
// and the rank display.
#include <string>

#include "lobby/coins_update.h"
#include "platform/scene/math.h"
#include "platform/scene/transform.h"
#include "scenes/game_data.h"
#include "scenes/scene_widgets.h"
#include "slots/rank.h"

namespace scenes {

/// "COINS" over the balance, which counts up to every new total ("Coins Display").
/// The caption takes the colour of the screen's captions (a machine's HUD skin).
game::CoinsUpdate* BuildCoinsDisplay(platform::Transform* parent, platform::Vector3 at,
                                     platform::Color captionColor = kGold);

/// The rank: number, name, fill bar and the three badges it unlocks ("Rank").
/// `barFrame` is the picture around the fill bar (a machine's HUD skin has its own).
game::Rank* BuildRankDisplay(const GameData& data, platform::Transform* parent, platform::Vector3 at,
                             const std::string& barFrame = "hud/rank_bar_frame");

}  // namespace scenes
