#pragma once
// CoinsScript2: a bonus-coin dialog (BonusPanel2); see BonusCoinsDialog.
#include "lobby/bonus_coins_dialog.h"

namespace game {

class CoinsScript2 : public BonusCoinsDialog {
public:
    platform::Ref<platform::GameObject> BonusPanel2;

    CoinsScript2();

    /// Pays rewardedAmount, hides the dialog and reloads the scene half a second later.
    void CongrassOKButton();

protected:
    platform::Ref<platform::GameObject>& Dialog() override { return BonusPanel2; }
};

}  // namespace game
