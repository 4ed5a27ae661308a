#include "presentation/game_effects.h"

#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "presentation/bonus_popup_script.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/gui_manager.h"
#include "slots/line_manager.h"
#include "slots/slot_manager.h"

namespace game {

namespace {

/// Every popup appears at the origin with no rotation and places itself.
void ShowPopup(const platform::Template& popup, Ref<AudioSource> SoundFxManager::*sound) {
    platform::Instantiate(popup, platform::Vector3::zero(), platform::Vector3::zero());
    PlaySound(sound);
}

}  // namespace

void GameEffects::Awake() { instance = this; }

void GameEffects::ShowBigWinEffect() { ShowPopup(bigWinPrefeb, &SoundFxManager::bigWinSound); }
void GameEffects::ShowSuperBigWinEffect() { ShowPopup(superbigWinPrefeb, &SoundFxManager::jackpotPopupSound); }
void GameEffects::ShowJeckPotEffect() { ShowPopup(jeckPotPrefeb, &SoundFxManager::jackpotPopupSound); }
void GameEffects::FreeSpinPopUpEffect() { ShowPopup(freeSpinPopupPrefeb, &SoundFxManager::freeSpinScound); }
void GameEffects::ShowSpacialWinEffect() { ShowPopup(spacialWinEffectPrefeb, &SoundFxManager::freeSpinScound); }
void GameEffects::Show_2X_Win() { ShowPopup(_2XPopupPrefeb, &SoundFxManager::MultiplierWinSound); }
void GameEffects::Show_3X_Win() { ShowPopup(_3XPopupPrefeb, &SoundFxManager::above_2XMultiplierWinSound); }
void GameEffects::Show_4X_Win() { ShowPopup(_4XPopupPrefeb, &SoundFxManager::above_2XMultiplierWinSound); }
void GameEffects::Show_5X_Win() { ShowPopup(_5XPopupPrefeb, &SoundFxManager::above_2XMultiplierWinSound); }

void GameEffects::DestroyFreeSpinIndication() { FreeSpinIndicationScript::instance->DestroyFreeSpinIndication(); }

bool GameEffects::IsBonusPopup(const platform::GameObject& popup) const {
    return popup.GetComponent<BonusPopupScript>() != nullptr;
}

void GameEffects::ShowBonusPopupEffect() {
    ShowPopup(bonusPopupPrefeb, &SoundFxManager::BonusPopupSound);
    StartCoroutine(LoadBonusRound(), "LoadBonusRound");
}

platform::Routine GameEffects::LoadBonusRound() {
    auto& world = platform::World::Current();
    world.prefs().SetInt("BET_AMM", SlotManager::instance->betPerLineAmount);
    world.prefs().Save();
    co_await platform::WaitForSeconds{2.0f};
    // The spin's own win is collected first: leaving the machine would drop it.
    while (SlotManager::instance && (SlotManager::instance->IsSettling() || SlotManager::instance->IsPanelOpen()))
        co_await platform::WaitForSeconds{0.1f};
    const char* bonusScene = Game::currentTheme == Themes::Casino  ? "CasinoBonusGame"
                             : Game::currentTheme == Themes::Egypt ? "EgyptBonusGame"
                                                                   : nullptr;
    if (bonusScene && world.scenes().IsRegistered(bonusScene)) {
        world.scenes().LoadScene(bonusScene);
        co_return;
    }
    if (bonusScene) world.scenes().LoadScene(bonusScene);  // logs that the scene is missing
    // No bonus game takes over (a machine without one, or its scene is not
    // part of this build): play goes on in the slot scene. The bonus line has
    // had its popup, so it no longer holds the machine: the armed flag is
    // cleared and the controls come back as after any settled spin.
    LineManager::instance->isBonusRoundEnable = false;
    GUIManager::instance->OnSpinComplete();
}

}  // namespace game
