#pragma once
// SpinView: the machine's HUD as the spin controller sees it. The spin
// controller and the scatter step talk to the HUD only through this; the
// scene builder gives SlotManager the HUD that implements it.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace game {

class SpinView : public platform::Component {
public:
    /// The information line ("Good Luck !!", a line's payout, the total bet).
    virtual void ShowPerLineWinAmount(const std::string& winAmount) = 0;
    /// Shows the spin's win as it stands.
    virtual void UpdateWiningAmount() = 0;
    /// Hands the controls back (or once the spin under way is settled).
    virtual void OnSpinComplete() = 0;
    /// The theme's pay-table viewer, opened by the HUD's pay-table button.
    virtual void UsePayTable(platform::Template payTable) = 0;
    /// The reels started or stopped turning (what the spin button does with a press changes).
    virtual void OnSpinningChanged() {}
};

}  // namespace game
