#include "bonus/credit_panel_win.h"

#include "core/wallet.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "presentation/gui_manager.h"
#include "slots/slot_manager.h"

namespace game {

void CreditPanelWin(int32_t amount) {
    SlotManager::instance->currentSpinWinningAmount = amount;
    // The wallet writes the new balance into the store, and the flush below
    // puts it on disk with the win before the collect returns.
    Wallet::Credit(amount);
    GUIManager::instance->UpdateWiningAmount();
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt("LastWinAmm", amount);
    prefs.Save();
    GUIManager::instance->UpdateGUI();
}

}  // namespace game
