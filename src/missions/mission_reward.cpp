#include "missions/mission_reward.h"

#include <string>

#include "core/coins.h"
#include "core/format_thousands.h"
#include "core/game.h"
#include "lobby/main_screen.h"
#include "platform/log/log.h"
#include "platform/scene/game_object.h"

namespace game {

void MissionReward::Pay() {
    const int32_t target = SatAdd(Game::noOfCoinsLeft, rewardedAmount);
    if (MainScreen::instance)
        MainScreen::instance->CoinsLerb(target);  // the lobby counts its balance up to the new total
    else
        Game::noOfCoinsLeft = target;
    Game::SaveGameSettings();
    platform::Log::Info("reward paid: " + std::to_string(rewardedAmount) + " coins on " + gameObject()->name());
    if (noticeText) {
        noticeText->text = "+" + FormatThousands(rewardedAmount) + " coins";
    }
    if (noticePanel) noticePanel->SetActive(true);
}

MissionReward* MissionReward::Of(const platform::Component* button) {
    return button ? button->gameObject()->GetComponent<MissionReward>() : nullptr;
}

}  // namespace game
