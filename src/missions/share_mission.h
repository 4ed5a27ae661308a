#pragma once
// ShareMission: a daily mission claimable once the player has shared the
// game's store link. On the desktop, sharing copies the link to the
// clipboard, opens the share address (an e-mail draft with the message and
// the link) and shows a short "Link copied" notice; the game cannot learn
// whether the player finished sharing.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

class ShareMission : public platform::Component {
public:
    platform::Ref<platform::Button> shareButton;
    platform::Ref<platform::Button> claimButton;
    platform::Ref<platform::Text> claimButtonText;
    /// Shown for `noticeSeconds` after a share; may be left unset.
    platform::Ref<platform::GameObject> linkCopiedNotice;
    float noticeSeconds = 2;
    platform::Color collectedColor{0.5f, 0.5f, 0.5f, 1};
    platform::Color defaultColor{1, 1, 1, 1};
    std::string gameLink;
    std::string shareMessage = "Look at this great game I found, download it for free!";
    bool isRewardClaimedToday = false;

    ShareMission();
    void Start() override;
    void Update() override;

    void ShareGameLink();
    void OnRewardCollected();
    /// The address that opens the share: an e-mail draft holding the message and the link.
    std::string ShareAddress() const;

private:
    void ShowClaimState();
    void HideNotice();
};

}  // namespace game
