#pragma once
// WinLineView: the winning-line animation as the spin controller sees it:
// started after a spin's evaluation, stopped by every reset of the lines,
// and the highlight box the scatter step puts around each scatter. The
// scene builder gives SlotManager the animation that implements it.
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace game {

class WinLineView : public platform::Component {
public:
    virtual void ShowLineAnimations() = 0;
    virtual void StopAllAnimationAndEffect() = 0;
    virtual const platform::Template& HighlightBox() const = 0;
};

}  // namespace game
