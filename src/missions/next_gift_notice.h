#pragma once
// NextGiftNotice: what a press on the waiting gift says. While the gift
// counts down, the press shows "Next gift in MM:SS" for a few seconds, read
// from the gift's own countdown, instead of doing nothing.
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

class NextGiftNotice : public platform::Component {
public:
    static constexpr float kShownSeconds = 2.5f;

    platform::Ref<platform::GameObject> notice;
    platform::Ref<platform::Text> noticeText;

    NextGiftNotice();
    /// The waiting gift's button.
    void OnWaitingGiftClicked();

private:
    void HideNotice();
};

}  // namespace game
