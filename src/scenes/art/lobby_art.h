#pragma once
// The lobby's art: its backgrounds ("lobby/background0" ..) and avatar icons
// ("lobby/icon0" ..), the theme cards drawn from each machine's own art, the
// top and bottom bars, buttons, switches, panels and the how-to-play pictures.
// It reuses the machines' pictures, so it is added after them.
#include "platform/render/picture_library.h"

namespace scenes {

/// How many backgrounds and icons the lobby offers.
inline constexpr int kLobbyBackgrounds = 7;
inline constexpr int kLobbyIcons = 7;

void AddLobbyArt(platform::PictureLibrary& library);

}  // namespace scenes
