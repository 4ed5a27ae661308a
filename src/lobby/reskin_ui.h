#pragma once
// ReskinUI: the lobby's overlay controls: the settings overlay and its three
// pages (profile with rank, options, top ten), the bonus-coin panel that pays
// each level's bonus once, the music and sound switches ("MusicMuted" keeps the music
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
    void BonusCoinPanel();
    /// Pays the level bonus waiting for the rank of the "RankManager" (nothing
    /// without one, or when none is waiting) and closes the panel.
    void RecieveBonusCoin();
    void MusicToggle(bool b);
    void SoundToggle(bool b);
    void BonusRounWin(const std::string& reward);
};

}  // namespace game
