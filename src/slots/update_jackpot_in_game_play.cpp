#include "slots/update_jackpot_in_game_play.h"

#include "core/game.h"

namespace game {

void UpdateJackpotInGamePlay::Start() {
    // Retro pays the Casino room by default but keeps whatever room the scene configured.
    if (Game::currentTheme != Themes::Retro) room = RoomForTheme(Game::currentTheme);
}

}  // namespace game
