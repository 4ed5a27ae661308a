#pragma once
// The collect shared by the three win panels: the amount becomes the spin's
// win, is added to the balance (saturating), is shown on the HUD and written
// to disk before the collect returns.
#include <cstdint>

namespace game {

void CreditPanelWin(int32_t amount);

}  // namespace game
