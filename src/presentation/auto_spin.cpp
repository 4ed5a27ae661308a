/*
 * Drives the autospin as a small state machine run from Update. Begin resets the run's state and
 * wakes Update, which waits until the controls are back, asks StopReason and then either requests
 * the next spin or calls Finish. Things that happen during a spin are kept in flags until that
 * decision. The settings are read from the preferences in Start and written back at every change.
 */
#include "presentation/auto_spin.h"

#include <algorithm>

#include "core/coins.h"
#include "core/game.h"
#include "core/wallet.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "core/format_thousands.h"
#include "presentation/gui_manager.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/line_manager.h"
#include "slots/slot_manager.h"

namespace game {
namespace {
// Names in the saved preferences: changing one makes the player's stored setting fall back to the
// default.
constexpr const char* kLossKey = "AutospinLossLimit";
constexpr const char* kWinKey = "AutospinWinLimit";
constexpr const char* kFeatureKey = "AutospinStopOnFeature";
constexpr const char* kJackpotKey = "AutospinStopOnJackpot";
constexpr const char* kLowBalanceKey = "AutospinStopOnLowBalance";

const char* OnOff(bool on) { return on ? "On" : "Off"; }

std::string Limit(int32_t coins) { return coins > 0 ? FormatThousands(coins) : "Off"; }

bool Shown(const platform::Ref<platform::GameObject>& go) { return go && go->activeInHierarchy(); }
}  // namespace

AutoSpin::AutoSpin() {
    Expose("Open", [this] { Open(); });
}

void AutoSpin::Awake() { instance = this; }

void AutoSpin::Start() {
    auto& prefs = platform::World::Current().prefs();
    // A negative stored limit becomes 0, which means no limit.
    lossLimit = std::max(0, prefs.GetInt(kLossKey, lossLimit));
    winLimit = std::max(0, prefs.GetInt(kWinKey, winLimit));
    stopOnFeature = prefs.GetInt(kFeatureKey, stopOnFeature ? 1 : 0) != 0;
    stopOnJackpot = prefs.GetInt(kJackpotKey, stopOnJackpot ? 1 : 0) != 0;
    stopOnLowBalance = prefs.GetInt(kLowBalanceKey, stopOnLowBalance ? 1 : 0) != 0;
    // Kept before any run changes the caption, so that ShowRemaining can put it back.
    if (spinCaption) idleCaption_ = spinCaption->text;
    SlotManager::instance->spinEvaluated.Add(this, [this](const SpinRecord& spin) { OnSpinEvaluated(spin); });
    ShowSettings();
}

void AutoSpin::OnDestroy() {
    // The slot manager may already be gone when the scene is torn down.
    if (SlotManager* slots = SlotManager::instance.get()) slots->autoSpinning = false;
}

void AutoSpin::Open() {
    if (running_ || !SlotManager::instance->CanSpin()) return;
    ShowSettings();
    panel->SetActive(true);
}

void AutoSpin::Close() { panel->SetActive(false); }

void AutoSpin::Begin(int spins) {
    Close();
    running_ = true;
    WakeUpdate();
    if (GUIManager* gui = GUIManager::instance.get()) gui->OnSpinningChanged();
    // Endless play is -1 because 0 already means that no spins are left.
    remaining_ = spins > 0 ? spins : -1;
    startBalance_ = Wallet::Balance();
    // Leftovers from an earlier run must not stop this one.
    featureSeen_ = bigWinSeen_ = stopAsked_ = false;
    SlotManager::instance->autoSpinning = true;
    ShowRemaining();
}

void AutoSpin::Stop() {
    // The spin under way plays out; no further spin starts.
    remaining_ = 0;
    // Only changes the caption; it is the zero in remaining_ that makes StopReason end the run.
    stopAsked_ = true;
    ShowRemaining();
}

void AutoSpin::Update() {
    if (!running_) {
        SleepUpdate();  // until the next autospin starts
        return;
    }
    SlotManager& slots = *SlotManager::instance;
    // Noted every frame, before the checks that return early, because a feature can start and end
    // while the controls are off.
    featureSeen_ = featureSeen_ || GameOperations::instance->isFreeSpinEnable ||
                   LineManager::instance->isBonusRoundEnable || slots.bonusinFreeSpin;
    if (JackpotManagerScript* jackpot = JackpotManagerScript::instance.get(); jackpot && Shown(jackpot->congrassPannel)) {
        // The jackpot's confirmation is the player's to press; without the
        // jackpot condition the autospin takes it and goes on.
        if (stopOnJackpot)
            Finish("a progressive jackpot");
        else if (!jackpot->IsInvoking("OkButtonInCongrass"))
            jackpot->Invoke("OkButtonInCongrass", 0.5f);
        // No spin is requested while the jackpot panel is up, whichever way it gets closed.
        return;
    }
    if (!GUIManager::instance->ControlsEnabled() || !slots.CanSpin()) return;
    if (const std::string reason = StopReason(); !reason.empty()) {
        Finish(reason);
        return;
    }
    // Cleared before the request, so that whatever the new spin reports is kept for the next
    // decision.
    featureSeen_ = bigWinSeen_ = false;
    // Counts spins still to start: Begin(3) shows "AUTO 2" during the first spin, and the run ends
    // once the third is settled. The endless -1 is left alone.
    if (remaining_ > 0) --remaining_;
    GUIManager::instance->RequestSpin();
    ShowRemaining();
}

void AutoSpin::Finish(const std::string& reason) {
    platform::Log::Info("Autospin stopped: " + reason);
    // Must come before ShowRemaining, which puts the idle caption back only when not running;
    // Update then goes to sleep at its next call.
    running_ = false;
    if (GUIManager* gui = GUIManager::instance.get()) gui->OnSpinningChanged();
    remaining_ = 0;
    SlotManager::instance->autoSpinning = false;
    ShowRemaining();
}

// The first condition that holds gives the logged reason, so the order matters when several do.
std::string AutoSpin::StopReason() const {
    const SlotManager& slots = *SlotManager::instance;
    if (remaining_ == 0) return "the spins are played";
    if (bigWinSeen_) return "a win of " + FormatThousands(winLimit) + " or more";
    if (featureSeen_ && stopOnFeature) return "free spins or a bonus round";
    const int32_t bet = slots.totalBetAmount;
    if (stopOnLowBalance && Wallet::Balance() < bet) return "the balance cannot pay the next spin";
    // The next spin may not take the balance further down than the limit.
    const int64_t fallen = static_cast<int64_t>(startBalance_) - Wallet::Balance();
    // From 10000 down to 9200 with a limit of 1000, a bet of 200 may still go (exactly 1000) but
    // 300 may not (1100). Winnings make the fall negative and so leave more room. The 64-bit sum
    // cannot overflow.
    if (lossLimit > 0 && fallen + bet > lossLimit) return "the balance would fall by more than " + FormatThousands(lossLimit);
    return {};
}

void AutoSpin::OnSpinEvaluated(const SpinRecord& spin) {
    // Judges each spin's win alone, not the run's total; the run goes on until Update next
    // decides.
    if (running_ && winLimit > 0 && spin.win >= winLimit) bigWinSeen_ = true;
}

void AutoSpin::NextLossLimit() {
    // Steps through the choices and wraps: 500 gives 1000, and 50000 gives 0. A stored value not
    // in the list, such as 700, also goes to the first. The end test comes first, as the end must
    // not be stepped past, and the list must not be empty.
    auto it = std::find(limitChoices.begin(), limitChoices.end(), lossLimit);
    lossLimit = (it == limitChoices.end() || ++it == limitChoices.end()) ? limitChoices.front() : *it;
    Save();
}

void AutoSpin::NextWinLimit() {
    auto it = std::find(limitChoices.begin(), limitChoices.end(), winLimit);
    winLimit = (it == limitChoices.end() || ++it == limitChoices.end()) ? limitChoices.front() : *it;
    Save();
}

void AutoSpin::ToggleFeatureStop() {
    stopOnFeature = !stopOnFeature;
    Save();
}

void AutoSpin::ToggleJackpotStop() {
    stopOnJackpot = !stopOnJackpot;
    Save();
}

void AutoSpin::ToggleLowBalanceStop() {
    stopOnLowBalance = !stopOnLowBalance;
    Save();
}

// Writes all five settings whichever one changed, with switches as 1 or 0 as Start reads them.
void AutoSpin::Save() {
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt(kLossKey, lossLimit);
    prefs.SetInt(kWinKey, winLimit);
    prefs.SetInt(kFeatureKey, stopOnFeature ? 1 : 0);
    prefs.SetInt(kJackpotKey, stopOnJackpot ? 1 : 0);
    prefs.SetInt(kLowBalanceKey, stopOnLowBalance ? 1 : 0);
    ShowSettings();
}

void AutoSpin::ShowSettings() {
    if (lossText) lossText->text = "Stop when the balance would fall by more than: " + Limit(lossLimit);
    if (winText) winText->text = "Stop after a single win of at least: " + Limit(winLimit);
    if (featureText) featureText->text = std::string("Stop when free spins or a bonus round start: ") + OnOff(stopOnFeature);
    if (jackpotText) jackpotText->text = std::string("Stop on a progressive jackpot: ") + OnOff(stopOnJackpot);
    if (lowBalanceText)
        lowBalanceText->text = std::string("Stop when the balance cannot pay the next spin: ") + OnOff(stopOnLowBalance);
}

void AutoSpin::ShowRemaining() {
    if (!spinCaption) return;
    // The order counts: a stopped run has 0 left and would otherwise read "AUTO 0".
    if (!running_)
        spinCaption->text = idleCaption_;
    else if (stopAsked_)
        spinCaption->text = "STOPPING";
    else
        spinCaption->text = remaining_ < 0 ? "AUTO" : "AUTO " + std::to_string(remaining_);
}

}  // namespace game
