/*
 * Drives the lobby's overlays by switching game objects on and off. The button handlers are
 * exposed by name in the constructor; each plays its sound, then flips or sets the panels. Start
 * and MusicToggle keep the music switch, the menu music's mute flag and the saved value in step.
 */
#include "lobby/reskin_ui.h"

#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "core/wallet.h"
#include "lobby/level_bonus.h"
#include "lobby/main_screen.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "slots/rank.h"

namespace game {
namespace {

constexpr const char* kMusicMuted = "MusicMuted";

// Looks the object up by name on each call and gives null when it or its audio source is absent,
// so callers test the result.
platform::AudioSource* MenuMusic() {
    platform::GameObject* go = platform::World::Current().Find("MenuMusic");
    return go ? go->GetComponent<platform::AudioSource>() : nullptr;
}

void Toggle(const platform::Ref<platform::GameObject>& go) { go->SetActive(!go->activeSelf()); }

}  // namespace

ReskinUI::ReskinUI() {
    Expose("SettingsButton", [this] { SettingsButton(); });
    Expose("BackButton", [this] { BackButton(); });
    Expose("BonusCoinPanel", [this] { BonusCoinPanel(); });
    Expose("RecieveBonusCoin", [this] { RecieveBonusCoin(); });
}

void ReskinUI::Start() {
    platform::PrefsStore& prefs = platform::World::Current().prefs();
    if (!prefs.HasKey(kMusicMuted)) return;
    const int v = prefs.GetInt(kMusicMuted, 0);
    // A stored 1 means muted, so the switch takes the opposite: 1 shows off, 0 shows on. Setting
    // it without notifying keeps the restore from running the switch's own change handlers.
    if (music) music->SetIsOnWithoutNotify(v != 1);
    if (platform::AudioSource* source = MenuMusic()) source->SetMute(v == 1);
}

void ReskinUI::SettingsButton() {
    platform::Log::Info("Pressed Button");
    PlaySound(&SoundFxManager::buttonTapSound);
    // Only the overlay flips; the pages are set outright, so each press leaves the profile page
    // selected.
    Toggle(settingsPanel);
    profileRank->SetActive(true);
    optionsPanel->SetActive(false);
    top10->SetActive(false);
}

void ReskinUI::BackButton() {
    PlaySound(&SoundFxManager::buttonTapSound);
    optionsPanel->SetActive(true);
    top10->SetActive(false);
    profileRank->SetActive(false);
}

void ReskinUI::BonusCoinPanel() {
    PlaySound(&SoundFxManager::dailyRewardSound);
    Toggle(bonusCoin);
}

void ReskinUI::RecieveBonusCoin() {
    PlaySound(&SoundFxManager::buttonTapSound);
    platform::World& world = platform::World::Current();
    platform::GameObject* manager = world.Find("RankManager");
    Rank* rank = manager ? manager->GetComponent<Rank>() : nullptr;
    // Each level's bonus is paid once: a collect with none waiting pays nothing.
    const int32_t bonus = rank ? LevelBonus::Waiting(*rank) : 0;
    // A positive bonus implies that rank is not null, which makes the dereference below valid.
    if (bonus > 0) {
        LevelBonus::MarkCollected(*rank);
        // The machine's HUD shows the new balance through the wallet's event;
        // the lobby counts its shown balance up to it.
        Wallet::Credit(bonus);
        if (world.scenes().GetActiveScene().name == "Main Menu") MainScreen::instance->CoinsLerb(Game::noOfCoinsLeft);
        // The collected level and the coins reach the disk together, at once.
        world.prefs().Save();
    }
    // This flips the panel, so it closes because it was open when the bonus was collected.
    BonusCoinPanel();
}

void ReskinUI::MusicToggle(bool) {
    const bool on = music->isOn();
    if (platform::AudioSource* source = MenuMusic()) source->SetMute(!on);
    platform::PrefsStore& prefs = platform::World::Current().prefs();
    prefs.SetInt(kMusicMuted, on ? 0 : 1);
    prefs.Save();
}

void ReskinUI::SoundToggle(bool) {
    if (SoundFxManager* fx = SoundFxManager::instance.get()) fx->MuteAllClips();
}

void ReskinUI::BonusRounWin(const std::string& reward) {
    bonusWinningsPanel->SetActive(true);
    bonuswinsText->text = reward;
}

}  // namespace game
