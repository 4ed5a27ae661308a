#pragma once
// ReskinUI: the lobby's overlay controls: the settings overlay and its three
// pages (profile with rank, options, top ten), the bonus-coin panel paid from
// the scene's rank, the music and sound switches ("MusicMuted" keeps the music
// switch), and the panel that shows a bonus round's prize.
#include <string>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace game {

class ReskinUI : public platform::Component {
public:
    platform::Ref<platform::GameObject> settingsPanel;
    platform::Ref<platform::GameObject> optionsPanel, top10, profileRank;
    platform::Ref<platform::GameObject> bonusCoin;
    /// On the bonus-coin panel: the coins the rank's bonus pays, written when it opens.
    platform::Ref<platform::Text> bonusAmountText;
    platform::Ref<platform::GameObject> bonusWinningsPanel;
    platform::Ref<platform::Text> bonuswinsText;
    /// May be left unset where a scene has no switches.
    platform::Ref<platform::Toggle> music, sound;
    // Filled by the account and reward features.
    platform::Ref<platform::Text> username, userRank, coinsPer3Hour;
    platform::Ref<platform::GameObject> loginPrompt;

    ReskinUI();

    /// Restores the music switch and the menu music's mute flag from "MusicMuted".
    void Start() override;

    void SettingsButton();
    void BackButton();
    /// Opens or closes the bonus-coin panel; opening it states the rank's bonus.
    void BonusCoinPanel();
    /// Pays the rank's bonus coins (nothing without a "RankManager") and closes the panel.
    void RecieveBonusCoin();
    void MusicToggle(bool b);
    void SoundToggle(bool b);
    void BonusRounWin(const std::string& reward);
};

}  // namespace game
