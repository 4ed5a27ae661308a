#pragma once
// CelebrationView: the win effects as the machine sees them: one operation
// per celebration its win classes and its scatter step call for, and the end
// of the free-spin counter. The scene builder gives SlotManager the effects
// that implement it.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"

namespace game {

class CelebrationView : public platform::Component {
public:
    virtual void ShowBigWinEffect() = 0;
    virtual void ShowSuperBigWinEffect() = 0;
    virtual void ShowJeckPotEffect() = 0;
    virtual void FreeSpinPopUpEffect() = 0;
    virtual void ShowBonusPopupEffect() = 0;
    virtual void ShowSpacialWinEffect() = 0;
    virtual void Show_2X_Win() = 0;
    virtual void Show_3X_Win() = 0;
    virtual void Show_4X_Win() = 0;
    virtual void Show_5X_Win() = 0;
    /// Sends the free-spin counter away when the series ends.
    virtual void DestroyFreeSpinIndication() = 0;
    /// The popup hands over to the bonus round rather than celebrating the win.
    virtual bool IsBonusPopup(const platform::GameObject& popup) const = 0;
};

}  // namespace game
