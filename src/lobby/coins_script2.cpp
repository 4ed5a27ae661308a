/*
 * Exposes the confirm control by name and leaves the payout to the inherited PayAndClose.
 */
#include "lobby/coins_script2.h"

namespace game {

CoinsScript2::CoinsScript2() {
    Expose("CongrassOKButton", [this] { CongrassOKButton(); });
}

void CoinsScript2::CongrassOKButton() { PayAndClose(); }

}  // namespace game
