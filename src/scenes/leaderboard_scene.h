#pragma once
// The "Leaderboard" scene: the top 100 by coin balance in a scrolling list,
// with a back button to the lobby.
#include "platform/scene/templates.h"

namespace scenes {

/// The layer of the list's rows, shown only by the list's own camera (which
/// clips them to the list's frame).
inline constexpr int kLeaderboardListLayer = 8;

void BuildLeaderboardScene();
/// One row: texts rank, name, score; images background, flag frame, flag and
/// the medals of ranks 1, 2 and 3, in that hierarchy order.
platform::Template LeaderboardRowTemplate();

}  // namespace scenes
