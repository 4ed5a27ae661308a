#pragma once
// RewardDialogs: the lobby's coin dialogs, shared by UIManagerScript and its
// twin UIManagerScript1: the offer to watch a video for coins, shown once when
// the balance falls to videoPannelEnableCoinsLimit or below, and the
// congratulation dialog whose OK pays rewardedAmount and reloads the lobby.
//
// The offer's flag says whether the offer is on screen: it is cleared when
// the offer closes, so that the machine's buttons (which ignore presses while
// it is set) work again. A second flag keeps the offer from coming back at
// the same low balance until ResetPannelShowing.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class RewardDialogs : public platform::Component {
public:
    int32_t videoPannelEnableCoinsLimit = 1000;
    platform::Ref<platform::GameObject> congrassPannelGO;
    int32_t rewardedAmount = 500;
    platform::Ref<platform::GameObject> videoPannelGO;
    platform::Ref<platform::GameObject> ThemesPanel;

    RewardDialogs();

    void Update() override;
    /// Closing the game with the congratulation on screen pays its reward.
    void OnApplicationQuit() override;

    /// The offer's "watch": closes it and asks for a rewarded video.
    void VideoPannelButton();
    /// The offer's "no thanks": closes it.
    void CloseVideoPannel();
    /// Pays rewardedAmount, shows the theme panel again and reloads the scene half a second later.
    void CongrassOKButton();
    /// Lets the offer show again.
    void ResetPannelShowing();
    void RestartScene();

protected:
    /// The class's own "the offer is showing" flag.
    virtual bool& ShowingFlag() = 0;
    /// The class's own "the offer was made at this low balance" flag.
    virtual bool& OfferedFlag() = 0;
};

}  // namespace game
