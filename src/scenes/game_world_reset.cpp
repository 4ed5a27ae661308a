/*
 * Assigns the game's shared statics their starting values one by one, from the core state through
 * the machine, its presentation, the bonus game and the lobby to the daily rewards, account and
 * ads. Nothing is found automatically: a static is covered only if it has a line here, so a new
 * singleton, event or flag needs one too. Instances are emptied, not rebuilt, and stay empty until
 * something in the new world sets them.
 */
#include "scenes/game_world_reset.h"

#include "ads/ads_manager.h"
#include "bonus/tersure_script.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "core/wallet.h"
#include "lobby/coins_update.h"
#include "lobby/main_screen.h"
#include "lobby/reward_coins_panel.h"
#include "lobby/ui_manager_script.h"
#include "lobby/ui_manager_script1.h"
#include "missions/daily_gift_timer.h"
#include "missions/time_tracker.h"
#include "missions/watch_ads_mission.h"
#include "notify/notifaction_center.h"
#include "online/account_controller.h"
#include "platform/log/log.h"
#include "presentation/auto_spin.h"
#include "presentation/free_spin_indication_script.h"
#include "presentation/game_effects.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/slot_item_effects.h"
#include "presentation/tutorial_script_game_play.h"
#include "slots/column_manager.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/line_colors.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"
#include "slots/spin_data_manager.h"

namespace scenes {

void ResetGameWorld() {
    using namespace game;
    // Game state (core).
    Game::isReadyForAppStore = true;
    Wallet::RestoreStartBalance();
    // Drops the old handlers, so a balance change in the new world cannot call into components of
    // the previous one.
    Wallet::OnBalanceChanged = {};
    Game::currentTheme = Themes::Casino;
    Game::currentGameState = GameState::none;
    Game::isAllThemeUnlocked = 0;
    SoundFxManager::instance = {};

    // The machine.
    SlotManager::instance = {};
    ColumnManager::instance = {};
    // A static of its own, which emptying the instance does not touch; a window left set would
    // carry over to the next world's reels.
    ColumnManager::forcedWindow.reset();
    LineManager::instance = {};
    PayTable::instance = {};
    GameOperations::instance = {};
    SpinDataManager::Instance = {};
    JackpotManagerScript::instance = {};
    JackpotManagerScript::OnUpdateJackpot = {};
    JackpotManagerScript::OnCoinsTextUpdate = {};

    // Its presentation.
    GUIManager::instance = {};
    AutoSpin::instance = {};
    GameEffects::instance = {};
    LineAnimationScript::instance = {};
    LineColors::instance = {};
    PayTablePopupScript::instance = {};
    TutorialScriptGamePlay::instance = {};
    FreeSpinIndicationScript::instance = {};
    SlotItemEffects::lastPulse = SlotItemEffects::Pulse{};

    // Bonus games.
    TersureScript::instance = {};
    TersureScript::isOpen = false;

    // The lobby.
    MainScreen::instance = {};
    RewardCoinsPanel::instance = {};
    CoinsUpdate::coins = 0;
    UIManagerScript::isVideoPannelShowing = false;
    UIManagerScript::isVideoPannelOffered = false;
    // UIManagerScript1 has its own pair of flags, so resetting those of UIManagerScript does not
    // cover them.
    UIManagerScript1::isVideoPannelShowing = false;
    UIManagerScript1::isVideoPannelOffered = false;

    // Daily rewards, the account, reminders, videos.
    DailyGiftTimer::instance = {};
    TimeTracker::Instance = {};
    WatchAdsMission::Instance = {};
    AccountController::instance = {};
    // The flag and the name go together with the instance; otherwise a new world would start as
    // logged in, under the last player's name.
    AccountController::HasLogedIn = false;
    AccountController::username.clear();
    NotifactionCenter::instance = {};
    NotifactionCenter::OnNotifactionTextUpdate = {};
    AdsManager::instance = {};

    // Last, so that anything logged during the resets above is emptied too.
    platform::Log::Clear();
}

}  // namespace scenes
