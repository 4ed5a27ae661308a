#pragma once
// CoinsScript1: a bonus-coin dialog (BonusPanel); see BonusCoinsDialog.
#include "lobby/bonus_coins_dialog.h"

namespace game {

class CoinsScript1 : public BonusCoinsDialog {
public:
    platform::Ref<platform::GameObject> BonusPanel;

    CoinsScript1();

    /// Pays rewardedAmount, hides the dialog and reloads the scene half a second later.
    void CongrassOKButton();
    /// Pays without closing the dialog (the video variant of the dialog).
    void CongrassOKButtonAds();

protected:
    platform::Ref<platform::GameObject>& Dialog() override { return BonusPanel; }
};

}  // namespace game
