#include "apps/support/sim_player.h"

#include <algorithm>
#include <bit>

#include "bonus/casino_bonus_game.h"
#include "bonus/egipt_bonus_controller.h"
#include "bonus/prize_wheel.h"
#include "bonus/tersure_script.h"
#include "bonus/treasure_hunt.h"
#include "bonus/wheel_game.h"
#include "bonus/wheel_teasure.h"
#include "core/game.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "presentation/big_win_popup_script.h"
#include "presentation/bonus_popup_script.h"
#include "presentation/gui_manager.h"
#include "presentation/jack_pot_popup_script.h"
#include "presentation/my_button_script.h"
#include "presentation/nx_win_multi_plyer_script.h"
#include "presentation/popup_tag.h"
#include "presentation/spacial_popup_script.h"
#include "presentation/super_big_win_popup_script.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"

namespace app {

using game::SlotManager;

namespace {

// No spin request, evaluation or panel move for this long means the machine is stuck.
constexpr double kStallSeconds = 30;

bool Open(const platform::GameObject* canvas) { return canvas && canvas->activeSelf(); }

/// A handle's index and generation as one word: two handles are equal when their words are.
template <class T>
uint64_t HandleWord(const platform::Ref<T>& ref) {
    static_assert(sizeof(ref) == sizeof(uint64_t));
    return std::bit_cast<uint64_t>(ref);
}

/// The panel has finished sliding in (local y 0): its controls are in place.
bool SlidIn(const platform::Transform* panel) { return panel && panel->localPosition().y <= 0; }

// Sorts a popup by the script it carries; kWinClassCount means none of the known ones, and the
// caller leaves such a popup uncounted.
SimPlayer::WinClass ClassOf(const platform::GameObject& popup) {
    if (popup.GetComponent<game::BonusPopupScript>()) return SimPlayer::kBonus;
    if (popup.GetComponent<game::JackPotPopupScript>()) return SimPlayer::kJackpot;
    if (popup.GetComponent<game::SuperBigWinPopupScript>()) return SimPlayer::kSuperBigWin;
    if (popup.GetComponent<game::BigWinPopupScript>()) return SimPlayer::kBigWin;
    if (popup.GetComponent<game::SpacialPopupScript>()) return SimPlayer::kSpecialWin;
    if (popup.GetComponent<game::NXWinMultiPlyerScript>()) {
        // The multiplier popups differ only by their template: "Win xN Popup".
        const std::string& n = popup.name();
        if (n.find("x5") != std::string::npos) return SimPlayer::k5x;
        if (n.find("x4") != std::string::npos) return SimPlayer::k4x;
        if (n.find("x3") != std::string::npos) return SimPlayer::k3x;
        return SimPlayer::k2x;
    }
    return SimPlayer::kWinClassCount;
}

}  // namespace

// The names are indexed by the WinClass value, so their order must follow the enum. An index out
// of range gives "?".
const char* SimPlayer::WinClassName(int c) {
    static const char* const kNames[] = {"bonus", "jackpot", "superBigWin", "bigWin", "specialWin",
                                         "win5x", "win4x",   "win3x",       "win2x"};
    return c >= 0 && c < kWinClassCount ? kNames[c] : "?";
}

// Adds field by field, so a new counter must be added here too or it is lost when tallies are
// combined.
void SimPlayer::Tally::Add(const Tally& o) {
    spins += o.spins;
    freeSpins += o.freeSpins;
    bet += o.bet;
    credited += o.credited;
    hits += o.hits;
    lineWins += o.lineWins;
    freeSeries += o.freeSeries;
    bonusLines += o.bonusLines;
    jackpots += o.jackpots;
    jackpotCoins += o.jackpotCoins;
    gambles += o.gambles;
    wheels += o.wheels;
    treasures += o.treasures;
    bonusGames += o.bonusGames;
    bonusCoins += o.bonusCoins;
    reloads += o.reloads;
    for (size_t i = 0; i < classes.size(); ++i) classes[i] += o.classes[i];
}

bool SimPlayer::Ready() const {
    const SlotManager* slots = SlotManager::instance.get();
    return slots && machine_.get() == slots;
}

SimPlayer::View SimPlayer::Resolve() const {
    View v;
    SlotManager* slots = SlotManager::instance.get();
    game::GameOperations* operations = game::GameOperations::instance.get();
    if (!slots || machine_.get() != slots || !operations) return v;
    v.slots = slots;
    v.operations = operations;
    v.gambleCanvas = slots->gamblingCanvas.get();
    v.treasureCanvas = slots->tersureCanvas.get();
    v.wheelCanvas = slots->wheelCanvas.get();
    if (auto* jackpot = game::JackpotManagerScript::instance.get()) {
        v.jackpot = jackpot;
        v.jackpotPanel = jackpot->congrassPannel.get();
    }
    v.spinPick = spinPick_.get();
    v.spinPress = spinPress_.get();
    v.everyPanel = v.gambleCanvas && v.treasureCanvas && v.wheelCanvas && v.jackpotPanel;
    return v;
}

bool SimPlayer::ViewCurrent() const {
    return platform::HandleTable::Releases() == viewReleases_ &&
           HandleWord(SlotManager::instance) == viewMachine_ &&
           HandleWord(game::GameOperations::instance) == viewOperations_ &&
           HandleWord(game::JackpotManagerScript::instance) == viewJackpot_;
}

void SimPlayer::LookAgain() {
    SetUpMachine();
    view_ = Resolve();
    viewReleases_ = view_.slots ? platform::HandleTable::Releases() : kNoView;
    viewMachine_ = HandleWord(SlotManager::instance);
    viewOperations_ = HandleWord(game::GameOperations::instance);
    viewJackpot_ = HandleWord(game::JackpotManagerScript::instance);
}

void SimPlayer::Forget() {
    machine_.reset();
    view_ = {};
    viewReleases_ = kNoView;
}

void SimPlayer::SetUpMachine() {
    // The machine is up once its theme's pay table has started (the HUD has then
    // computed its first total): from then on it plays the player's lines and bet.
    SlotManager* slots = SlotManager::instance.get();
    // Also returns when this machine is already adopted, so the lines, bet and flags below are set
    // once per machine.
    if (!slots || slots == machine_.get() || !game::PayTable::instance || !game::GUIManager::instance) return;
    // With lines or bet at zero or below, the machine keeps its own values. Otherwise the fields
    // and the displayed texts change together, and the total is recalculated last.
    if (lines_ > 0 && bet_ > 0) {
        slots->noOfLinesSelected = lines_;
        slots->betPerLineAmount = bet_;
        game::GUIManager& gui = *game::GUIManager::instance;
        gui.enabledLineText->text = std::to_string(lines_);
        gui.betAmountText->text = std::to_string(bet_);
        gui.CalculateTotalBetAmount();
    }
    machine_ = slots;
    spinPress_ = slots->spinButton->GetComponent<game::MyButtonScript>();
    spinPick_ = slots->spinButton->GetComponent<platform::BoxCollider>();
    // Starting from the present balance keeps coins the machine already held from counting as
    // credited.
    lastBalance_ = game::Game::noOfCoinsLeft;
    // Cleared so that the first spin and evaluation of the new machine register as changes, and a
    // press left over from the old one does not block it.
    wasSpinning_ = wasEvaluated_ = wasFreeSpins_ = spinPending_ = false;
    lastProgress_ = platform::Time::time();
}

namespace {

/// The spin control's pick area is enabled again (active and enabled, read in
/// place as the frame's quiet look calls nothing): the controls are back.
bool ControlsBack(const platform::BoxCollider* pick) {
    return pick && pick->enabled() && pick->gameObject()->activeInHierarchy();
}

}  // namespace

inline bool SimPlayer::AnyPanelOpen(const View& v) {
    // With every panel there, one look tells whether any is open.
    if (v.everyPanel)
        return v.gambleCanvas->activeSelf() | v.treasureCanvas->activeSelf() | v.wheelCanvas->activeSelf() |
               v.jackpotPanel->activeSelf();
    return Open(v.gambleCanvas) || Open(v.wheelCanvas) || Open(v.treasureCanvas) || Open(v.jackpotPanel);
}

inline bool SimPlayer::IdleIn(const View& v) {
    // The controls are back when the spin control's pick area is enabled again
    // (looked at first: it is off while any panel is under way).
    return !v.slots->isSpinning && !v.operations->isFreeSpinEnable && ControlsBack(v.spinPick) && !AnyPanelOpen(v);
}

void SimPlayer::Act() {
    // While the kept view stands the machine is the one set up, so there is nothing to set up.
    if (!ViewCurrent()) [[unlikely]]
        return CatchUp();
    // In most frames nothing the policy reacts to has happened (no spin started, no
    // free spins begun, nothing evaluated, no panel open, no stall, no press due):
    // then the frame only carries the flags it watches and the balance along.
    const View& v = view_;
    const bool spinning = v.slots->isSpinning;
    const bool freeSpins = v.operations->isFreeSpinEnable;
    const bool evaluated = game::Game::currentGameState == game::GameState::isSpiningComplete;
    if ((spinning && !wasSpinning_) || (freeSpins && !wasFreeSpins_) || (evaluated && !wasEvaluated_) ||
        AnyPanelOpen(v) || platform::Time::time() - lastProgress_ > kStallSeconds ||
        (spinAllowed_ && !spinPending_ && !spinning && !freeSpins && ControlsBack(v.spinPick))) [[unlikely]]
        return Play();
    wasSpinning_ = spinning;
    wasFreeSpins_ = freeSpins;
    wasEvaluated_ = evaluated;
    if (const int32_t balance = game::Game::noOfCoinsLeft; balance != lastBalance_) [[unlikely]] {
        tally_.credited += static_cast<int64_t>(balance) - lastBalance_;
        lastBalance_ = balance;
    }
}

void SimPlayer::CatchUp() {
    LookAgain();
    if (view_.slots)
        Play();
    else
        ActWithoutMachine();
}

void SimPlayer::Play() {
    const SlotManager& slots = *view_.slots;
    if (slots.isSpinning && !wasSpinning_) CountSpin();
    wasSpinning_ = slots.isSpinning;
    // What the balance gained this frame (beyond a bet it paid, counted with the spin) was credited.
    const int32_t balance = game::Game::noOfCoinsLeft;
    tally_.credited += static_cast<int64_t>(balance) - lastBalance_;
    lastBalance_ = balance;
    const bool freeSpins = view_.operations->isFreeSpinEnable;
    if (freeSpins && !wasFreeSpins_) ++tally_.freeSeries;
    wasFreeSpins_ = freeSpins;

    const bool evaluated = game::Game::currentGameState == game::GameState::isSpiningComplete;
    if (evaluated && !wasEvaluated_) CountEvaluation();
    wasEvaluated_ = evaluated;

    if (AnyPanelOpen(view_)) PlayPanels();

    const double now = platform::Time::time();
    if (now - lastProgress_ > kStallSeconds) {
        ReloadMachine();
        return;
    }
    if (spinAllowed_ && !spinPending_ && IdleIn(view_)) {
        if (auto* button = view_.spinPress) {
            button->Press();
            spinPending_ = true;
            lastProgress_ = now;
        }
    }
}

void SimPlayer::PlayPanels() {
    if (Open(view_.gambleCanvas)) PlayGamble();
    if (Open(view_.treasureCanvas)) PlayTreasure();
    if (Open(view_.wheelCanvas)) PlayWheel();
    if (Open(view_.jackpotPanel)) ConfirmJackpot();
}

void SimPlayer::ActWithoutMachine() {
    if (PlayBonusRound()) return;
    // Neither the machine nor a bonus game is up (and none is loading): back to the machine.
    auto& scenes = platform::World::Current().scenes();
    if (!SlotManager::instance && !scenes.HasPendingLoad() && scenes.GetActiveScene().name != "Game Play" &&
        machine_.get() == nullptr && tally_.spins > 0)
        ReloadMachine();
}

void SimPlayer::CountSpin() {
    ++tally_.spins;
    if (view_.operations->isFreeSpinEnable) ++tally_.freeSpins;
    const int64_t bet = view_.slots->totalBetAmount;
    tally_.bet += bet;
    // The balance paid the bet this frame: that much of its change is no credit.
    tally_.credited += bet;
    spinPending_ = false;
    lastProgress_ = platform::Time::time();
}

void SimPlayer::CountEvaluation() {
    lastProgress_ = platform::Time::time();
    const int32_t win = view_.slots->currentSpinWinningAmount;
    if (win > 0) {
        ++tally_.hits;
        tally_.lineWins += win;
    }
    const game::LineManager& lines = *game::LineManager::instance;
    const int active = lines.ActiveLineCount();
    for (int i = 0; i < active; ++i)
        if (lines.lineItemScripts[static_cast<size_t>(i)]->bonusSlotItemCount >= 3) {
            ++tally_.bonusLines;
            break;
        }
    // The classification has just created its popup, if any.
    std::erase_if(popupsSeen_, [](const auto& p) { return !p; });
    for (platform::GameObject* popup : platform::World::Current().FindGameObjectsWithTag(game::kEffectPopTag)) {
        if (std::find(popupsSeen_.begin(), popupsSeen_.end(), platform::Ref<platform::GameObject>(popup)) !=
            popupsSeen_.end())
            continue;
        popupsSeen_.emplace_back(popup);
        WinClass c = ClassOf(*popup);
        if (c != kWinClassCount) ++tally_.classes[static_cast<size_t>(c)];
    }
}

void SimPlayer::PlayGamble() {
    // Collect the card gamble at once.
    const SlotManager& slots = *view_.slots;
    auto* gamble = slots.gamblingWheel->GetComponent<game::WheelGame>();
    if (gamble && gamble->bet > 0 && SlidIn(slots.gamblingPanel.get()) && !gamble->IsInvoking("Correct")) {
        gamble->Invoke("Correct", 0.1f);
        ++tally_.gambles;
        lastProgress_ = platform::Time::time();
    }
}

void SimPlayer::PlayTreasure() {
    // Open one chest at random; the panel collects by itself 2 s later.
    const SlotManager& slots = *view_.slots;
    auto* treasure = slots.tersurePannel->GetComponent<game::TersureScript>();
    auto* board = slots.tersurePannel->GetComponentInChildren<game::TreasureHunt>();
    if (treasure && board && treasure->currentWin > 0 && SlidIn(slots.tersurePannel->transform()) &&
        !game::TersureScript::isOpen && board->OpenRandomSlot()) {
        ++tally_.treasures;
        lastProgress_ = platform::Time::time();
    }
}

void SimPlayer::PlayWheel() {
    // Spin the wheel; collect when it wins (a loss closes the panel by itself).
    const SlotManager& slots = *view_.slots;
    auto* wheel = slots.wheelPannel->GetComponent<game::WheelTeasure>();
    if (!wheel || !wheel->_Game || !SlidIn(slots.wheelPannel->transform())) return;
    if (wheel->hasWon) {
        if (!wheel->IsInvoking("Correct")) {
            wheel->Invoke("Correct", 0.1f);
            lastProgress_ = platform::Time::time();
        }
    } else if (wheel->currentWin > 0 && !wheel->_Game->IsRoundRunning()) {
        wheel->_Game->StartSpinning();
        ++tally_.wheels;
        lastProgress_ = platform::Time::time();
    }
}

void SimPlayer::ConfirmJackpot() {
    game::JackpotManagerScript& jackpot = *view_.jackpot;
    if (jackpot.IsInvoking("OkButtonInCongrass")) return;
    ++tally_.jackpots;
    tally_.jackpotCoins += jackpot.currentWin;
    jackpot.Invoke("OkButtonInCongrass", 0.1f);
    lastProgress_ = platform::Time::time();
}

bool SimPlayer::Idle() const {
    if (ViewCurrent()) return IdleIn(view_);
    const View v = Resolve();
    return v.slots && IdleIn(v);
}

bool SimPlayer::PlayBonusRound() {
    auto* egypt = egyptRound_.get();
    auto* casino = egypt ? nullptr : casinoRound_.get();
    if (!egypt && !casino) {
        // A bonus game takes the machine's place: while a machine is there (coming
        // up), none is, and the search through every object can wait.
        if (SlotManager::instance) return false;
        auto& world = platform::World::Current();
        egypt = world.FindObjectOfType<game::EgiptBonusController>();
        if (!egypt) casino = world.FindObjectOfType<game::CasinoBonusGame>();
        if (!egypt && !casino) return false;
        egyptRound_ = egypt;
        casinoRound_ = casino;
        bonusLeft_ = false;
        Forget();
        ++tally_.bonusGames;
    }
    lastProgress_ = platform::Time::time();
    if (bonusLeft_) {
        // On the way back: nothing more to press.
    } else if (egypt) {
        // Take at once, as soon as the Take control has faded in and takes presses.
        auto* take = egypt->buttons[0] ? egypt->buttons[0]->GetComponent<platform::BoxCollider>() : nullptr;
        if (take && take->enabled() && egypt->canTake && !egypt->canRandomize) {
            egypt->Take();
            bonusLeft_ = true;
        }
    } else if (!casino->spinning && !casino->spun) {
        casino->SpinTheWheel();
    } else if (casino->rewarded) {
        casino->Continue();
        bonusLeft_ = true;
    }
    // What the balance gains in the bonus scene (up to and with a Take just
    // pressed, before the scene goes) is the bonus prize.
    const int32_t balance = game::Game::noOfCoinsLeft;
    tally_.credited += static_cast<int64_t>(balance) - lastBalance_;
    tally_.bonusCoins += static_cast<int64_t>(balance) - lastBalance_;
    lastBalance_ = balance;
    return true;
}

void SimPlayer::ReloadMachine() {
    ++tally_.reloads;
    platform::World::Current().scenes().LoadScene("Game Play");
    Forget();
}

}  // namespace app
