#include "bonus/credit_panel_win.h"

#include "core/coins.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "presentation/gui_manager.h"
#include "slots/slot_manager.h"

namespace game {

void CreditPanelWin(int32_t amount) {
    SlotManager::instance->currentSpinWinningAmount = amount;
    Game::noOfCoinsLeft = SatAdd(Game::noOfCoinsLeft, amount);
    GUIManager::instance->UpdateWiningAmount();
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt("LastWinAmm", amount);
    // The new balance goes into the store before the flush, so that the
    // collected win is on disk when the collect returns.
    Game::SaveGameSettings();
    prefs.Save();
    GUIManager::instance->UpdateGUI();
}

}  // namespace game
