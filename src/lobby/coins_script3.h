#pragma once
// CoinsScript3: a bonus-coin dialog (BonusPanel3); see BonusCoinsDialog.
#include "lobby/bonus_coins_dialog.h"

namespace game {

class CoinsScript3 : public BonusCoinsDialog {
public:
    platform::Ref<platform::GameObject> BonusPanel3;

    CoinsScript3();

    /// Pays rewardedAmount, hides the dialog and reloads the scene half a second later.
    void CongrassOKButton3();

protected:
    platform::Ref<platform::GameObject>& Dialog() override { return BonusPanel3; }
};

}  // namespace game
