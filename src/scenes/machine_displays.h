#pragma once
// Builders of what the machine and the bonus rounds share: the coin display
// and the rank display.
#include "lobby/coins_update.h"
#include "platform/scene/math.h"
#include "platform/scene/transform.h"
#include "scenes/game_data.h"
#include "slots/rank.h"

namespace scenes {

/// "COINS" over the balance, which counts up to every new total ("Coins Display").
game::CoinsUpdate* BuildCoinsDisplay(platform::Transform* parent, platform::Vector3 at);

/// The rank: number, name, fill bar and the three badges it unlocks ("Rank").
game::Rank* BuildRankDisplay(const GameData& data, platform::Transform* parent, platform::Vector3 at);

}  // namespace scenes
