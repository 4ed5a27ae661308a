#pragma once
// BonusCoinsDialog: what the three bonus-coin dialogs (CoinsScript1 to 3)
// share: the dialog starts hidden, and its OK counts the balance up by
// rewardedAmount, hides the dialog and reloads the lobby half a second later.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class BonusCoinsDialog : public platform::Component {
public:
    int32_t rewardedAmount = 0;

    BonusCoinsDialog();

    /// Hides the dialog.
    void Start() override;
    void RestartScene();

protected:
    /// The dialog's scene object, under the subclass's own field name.
    virtual platform::Ref<platform::GameObject>& Dialog() = 0;
    /// Counts the balance up by rewardedAmount.
    void Pay();
    /// Pays, hides the dialog and reloads the scene half a second later.
    void PayAndClose();
};

}  // namespace game
