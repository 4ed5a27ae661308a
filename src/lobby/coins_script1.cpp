/*
 * Offers two confirmations: the plain one pays, hides the dialog and schedules the reload, the Ads
 * one only pays.
 */
#include "lobby/coins_script1.h"

namespace game {

CoinsScript1::CoinsScript1() {
    Expose("CongrassOKButton", [this] { CongrassOKButton(); });
    Expose("CongrassOKButtonAds", [this] { CongrassOKButtonAds(); });
}

void CoinsScript1::CongrassOKButton() { PayAndClose(); }

void CoinsScript1::CongrassOKButtonAds() { Pay(); }

}  // namespace game
