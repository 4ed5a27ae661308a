#pragma once
// The three win panels of the machine (card gamble, treasure wheel, treasure
// pick), built hidden above the view and wired into the spin controller.
#include "platform/scene/game_object.h"
#include "scenes/game_data.h"

namespace game {
class SlotManager;
}

namespace scenes {

/// Builds the panels and sets the spin controller's panel fields; `spinButton`
/// is the HUD's spin control, which the card gamble shows again when it closes.
void BuildWinPanels(const GameData& data, game::SlotManager& slots, platform::GameObject* spinButton);

}  // namespace scenes
