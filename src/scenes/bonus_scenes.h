#pragma once
// The two bonus-round scenes: "EgyptBonusGame" (the prize draw) and
// "CasinoBonusGame" (the prize wheel). Both pay into the balance and return to
// "Game Play" on their own machine.
#include "scenes/game_data.h"

namespace scenes {

void BuildEgyptBonusScene(const GameData& data);
void BuildCasinoBonusScene(const GameData& data);

}  // namespace scenes
