/*
 * Binds the name "CongrassOKButton3" to a handler that relies on the inherited PayAndClose.
 */
#include "lobby/coins_script3.h"

namespace game {

CoinsScript3::CoinsScript3() {
    Expose("CongrassOKButton3", [this] { CongrassOKButton3(); });
}

void CoinsScript3::CongrassOKButton3() { PayAndClose(); }

}  // namespace game
