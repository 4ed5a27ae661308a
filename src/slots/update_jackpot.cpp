/*
 * Subscribes to the jackpot manager's shared update event while enabled and writes the coins of
 * its own room into the text mesh.
 */
#include "slots/update_jackpot.h"

#include <string>

#include "core/format_thousands.h"
#include "slots/jackpot_manager_script.h"

namespace game {

void UpdateJackpot::OnEnable() {
    // Makes the first matching update after enabling write the text, even when coins equals
    // shownCoins_.
    shown_ = false;
    JackpotManagerScript::OnUpdateJackpot.Add(this, [this](Rooms r, int32_t coins) { OnUpdateJackPot(r, coins); });
}

void UpdateJackpot::OnDisable() { JackpotManagerScript::OnUpdateJackpot.Remove(this); }

void UpdateJackpot::OnUpdateJackPot(Rooms r, int32_t coins) {
    if (r != room || (shown_ && shownCoins_ == coins)) return;
    texMesh->text = FormatThousands(coins);
    shown_ = true;
    shownCoins_ = coins;
}

}  // namespace game
