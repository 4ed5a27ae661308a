#pragma once
// SlidingPopup: the script shared by the win popups that show a backing and
// one text. On its first frame the popup moves to (50, 0, -3), hides both and
// plays its own sound; at 0.1 s the backing fades in over 1 s (ShowBG) and
// the text comes in (ShowText); at 3 s DestroyPopup fades the backing out
// (HideBG) and sends the text away (HideText), which destroys the popup. Each
// popup states how its text moves and how long each step takes.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"
#include "platform/tween/tween_service.h"

namespace game {

class SlidingPopup : public platform::Component {
public:
    platform::Ref<platform::GameObject> bg;
    platform::Ease easeType;

    void Awake() override;
    void Start() override;
    void ShowBG();
    virtual void ShowText() = 0;
    void DestroyPopup();
    void HideBG();
    virtual void HideText() = 0;

protected:
    /// The timings that differ from one popup to the next.
    struct Script {
        /// The backing's fade-in sets the popup's easing first.
        bool easedBackgroundIn = true;
        float backgroundOutSeconds = 1.0f;
        /// DestroyPopup sends the text away before it fades the backing.
        bool textOutFirst = false;
    };

    SlidingPopup(platform::Ease ease, Script script);

    /// The popup's text field.
    virtual platform::GameObject* Text() const = 0;
    /// The tween service with the popup's easing as its default.
    platform::TweenService& EasedTweens() const;
    /// Shows the text and slides it in from `dx` units beside its place.
    void SlideTextIn(float dx, float seconds);
    /// Shows the text, slides it `dx` units away and destroys the popup `life` seconds later.
    void SlideTextOut(float dx, float seconds, float life);

private:
    Script script_;
};

}  // namespace game
