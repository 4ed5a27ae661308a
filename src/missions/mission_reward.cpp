/*
 * Credits a claim's coins to the wallet, starts the lobby's count-up when a lobby exists, logs the
 * payment and shows a notice if one is set.
 */
#include "missions/mission_reward.h"

#include <string>

#include "core/format_thousands.h"
#include "core/game.h"
#include "core/wallet.h"
#include "lobby/main_screen.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace game {

void MissionReward::Pay() {
    Wallet::Credit(rewardedAmount);
    // The lobby counts its balance up to the new total.
    if (MainScreen::instance) MainScreen::instance->CoinsLerb(Game::noOfCoinsLeft);
    platform::Log::Info("reward paid: " + std::to_string(rewardedAmount) + " coins on " + gameObject()->name());
    if (noticeText) {
        noticeText->text = "+" + FormatThousands(rewardedAmount) + " coins";
    }
    if (noticePanel) noticePanel->SetActive(true);
}

// Null covers both no button and a button without a reward; callers must test it before Pay.
MissionReward* MissionReward::Of(const platform::Component* button) {
    return button ? button->gameObject()->GetComponent<MissionReward>() : nullptr;
}

}  // namespace game
