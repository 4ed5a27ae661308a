#pragma once
// The "Game Play" scene (the slot machine of Game::currentTheme) and the seven
// theme scenes it loads additively ("Casino Theme" ... "Zombie Theme"), which
// bring each machine's decor and pay table.
#include "core/themes.h"
#include "scenes/game_data.h"

namespace scenes {

void BuildGamePlayScene(std::shared_ptr<const GameData> data);
void BuildThemeScene(const GameData& data, game::Themes theme);

}  // namespace scenes
