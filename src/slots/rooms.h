#pragma once
// The six progressive jackpot pools. The value names form the saved keys
// ("JACKPOT_START" + name, "JACKPOT_COINS" + name), so they are spelled as stored.
#include <cstdint>
#include <string_view>

#include "core/themes.h"

namespace game {

enum class Rooms : int32_t { Casino = 0, Witch = 1, Egypt = 2, Zoombie = 3, Vegas = 4, Farm = 5 };
constexpr int kRoomCount = 6;

/// "Casino", "Witch", "Egypt", "Zoombie", "Vegas", "Farm".
std::string_view RoomName(Rooms room);

/// The room whose pool a machine pays: each theme its own, Retro the Casino room.
Rooms RoomForTheme(Themes theme);

}  // namespace game
