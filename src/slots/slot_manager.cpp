#include "slots/slot_manager.h"

#include <algorithm>
#include <string>

#include "core/coins.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "core/themes.h"
#include "core/wallet.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "slots/celebration_view.h"
#include "slots/column_manager.h"
#include "slots/game_operations.h"
#include "slots/jackpot_manager_script.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/rank.h"
#include "slots/rooms.h"
#include "slots/slot_item.h"
#include "slots/spin_view.h"
#include "slots/win_line_view.h"
#include "slots/win_panel.h"

namespace game {
namespace {
constexpr const char* kTotalSpendingsKey = "TotalSpendings";
// Panels slide on their local y axis between shown (0) and hidden (640).
constexpr float kPanelShown = 0;
constexpr float kPanelHidden = 640;
constexpr float kPanelStep = 60;
// How often a panel waiting for a win popup to go looks again.
constexpr float kPopupWaitSeconds = 0.1f;
// However many lines won, a panel waits for their first showing this long at most.
constexpr float kLinesWaitLimit = 8.0f;
}  // namespace

SlotManager::SlotManager() {
    Expose("_StopSpinSound", [this] { _StopSpinSound(); });
    Expose("_SpinCompleted", [this] { _SpinCompleted(); });
    Expose("startGambling", [this] { startGambling(); });
}

void SlotManager::Awake() {
    instance = this;
    turbo = platform::World::Current().prefs().GetInt(kTurboKey, 0) != 0;
    collectWinsAtOnce = platform::World::Current().prefs().GetInt(kCollectAtOnceKey, 0) != 0;
    const int theme = static_cast<int>(Game::currentTheme);
    // A theme outside the seven loads nothing and leaves the reels without a symbol template.
    if (theme < 0 || theme >= kThemeCount) return;
    const std::string scene = std::string(ThemeName(Game::currentTheme)) + " Theme";
    platform::World::Current().scenes().LoadScene(scene, platform::LoadSceneMode::Additive);
    slotItemPrefab = themeSlotItemPrefabArray.at(static_cast<size_t>(theme));
    hud->UsePayTable(themePayTablePrefabArray.at(static_cast<size_t>(theme)));
}

Rank& SlotManager::SceneRank() {
    if (!rank_) rank_ = platform::World::Current().FindObjectOfType<Rank>();
    return *rank_;
}

void SlotManager::SpinButtonClicked() {
    // Until the last spin is settled its evaluation still has to read the
    // resting reels and its win still has to reach its panel; a panel open
    // holds a stake that a new win would replace.
    if (!CanSpin()) return;
    // The last spin's pending hand-back of the controls would free them mid-spin.
    GameOperations::instance->CancelInvoke("SetControlEnable");
    enableWhenSettled_ = false;
    auto& prefs = platform::World::Current().prefs();
    // Coin sums saturate at the 32-bit limits instead of overflowing.
    prefs.SetInt(kTotalSpendingsKey, SatAdd(prefs.GetInt(kTotalSpendingsKey, 0), totalBetAmount));
    SceneRank().AddRankPoints(300);
    PlaySound(&SoundFxManager::spinSound);
    ResetAll();
    hud->ShowPerLineWinAmount("Good Luck !!");
    isSpinning = true;
    hud->OnSpinningChanged();
    settling_ = true;
    Game::currentGameState = GameState::isSpining;
    // No balance check: the balance may go below zero (down to INT32_MIN, where it stops).
    Wallet::Debit(totalBetAmount);
    platform::Log::Info("Spin Button Clicked");
    ResetAllAmount();
    ColumnManager& columns = *ColumnManager::instance;
    columns.StartCoroutine(columns.StartSpinningColumn());
}

void SlotManager::QuickStop() {
    if (isSpinning) ColumnManager::instance->QuickStop();
}

void SlotManager::SetTurbo(bool on) {
    turbo = on;
    platform::World::Current().prefs().SetInt(kTurboKey, on ? 1 : 0);
}

void SlotManager::SetCollectWinsAtOnce(bool on) {
    collectWinsAtOnce = on;
    platform::World::Current().prefs().SetInt(kCollectAtOnceKey, on ? 1 : 0);
}

float SlotManager::Pace(float seconds) const { return turbo ? seconds / kTurboFactor : seconds; }

void SlotManager::OnSpinComplete() {
    const int roll = platform::World::Current().random().Range(0, 1001);
    if (probality * 1000.0f >= static_cast<float>(roll))
        JackpotManagerScript::instance->JackPotWin(RoomForTheme(Game::currentTheme));
    Invoke("_StopSpinSound", Pace(0.8f));
    isSpinning = false;
    if (SpinView* view = hud.get()) view->OnSpinningChanged();
    Invoke("_SpinCompleted", Pace(1.0f));
    linesWaited_ = 0;
    Invoke("startGambling", Pace(2.25f));
}

void SlotManager::_StopSpinSound() {
    if (SoundFxManager* fx = SoundFxManager::instance.get())
        if (platform::AudioSource* s = fx->spinSound.get()) s->Stop();
}

void SlotManager::_SpinCompleted() {
    LineManager& lines = *LineManager::instance;
    lines.SetLinesItems();
    lines.TraceForCombinations();
    CalculateWinningAmount();
    spinEvaluated.Invoke(RecordSpin());
    lineAnimation->ShowLineAnimations();
    Game::currentGameState = GameState::isSpiningComplete;
    lines.CheckForSpecialEffect();
    // A win that reaches no panel settles the spin here, before the scatter
    // step, which may start the next free spin at once.
    if (static_cast<float>(currentSpinWinningAmount) < minForGambling) {
        CancelInvoke("startGambling");
        Settle();
    }
    GameOperations::instance->TraceForScatterItem();
}

SpinRecord SlotManager::RecordSpin() const {
    SpinRecord record;
    const ColumnManager& columns = *ColumnManager::instance;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c)
            record.window[static_cast<size_t>(r)][static_cast<size_t>(c)] = columns.GetSlotItemAt(c, r)->animationIndex;
    const auto& lines = LineManager::instance->lineItemScripts;
    for (size_t i = 0; i < lines.size(); ++i)
        if (lines[i]->totalWin != 0) record.lines.push_back({static_cast<int>(i) + 1, lines[i]->totalWin});
    record.stake = totalBetAmount;
    record.win = currentSpinWinningAmount;
    record.freeSpin = GameOperations::instance->isFreeSpinEnable;
    return record;
}

void SlotManager::CalculateWinningAmount() {
    // The total saturates at INT32_MAX, as every coin sum does.
    int32_t total = 0;
    for (const auto& line : LineManager::instance->lineItemScripts) total = SatAdd(total, line->totalWin);
    currentSpinWinningAmount = total;
    hud->UpdateWiningAmount();
}

void SlotManager::CalculateTotalBetAmount() { totalBetAmount = SatMul(noOfLinesSelected, betPerLineAmount); }

void SlotManager::CreditPanelWin(int32_t amount) {
    currentSpinWinningAmount = amount;
    // The wallet writes the new balance into the store, and the flush below
    // puts it on disk with the win before the collect returns.
    Wallet::Credit(amount);
    hud->UpdateWiningAmount();
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt("LastWinAmm", amount);
    prefs.Save();
}

void SlotManager::startGambling() {
    // A win popup still on screen (a big win, a jackpot) finishes before a
    // panel slides over it, and the winning lines are shown once first.
    const bool waitForLines =
        showingWinningLines && !collectWinsAtOnce && !autoSpinning && linesWaited_ < kLinesWaitLimit;
    // A wait for the lines needs no search for popups.
    if (waitForLines || CelebrationOnScreen()) {
        if (waitForLines) linesWaited_ += kPopupWaitSeconds;
        Invoke("startGambling", kPopupWaitSeconds);
        return;
    }
    const float win = static_cast<float>(currentSpinWinningAmount);
    // A win paid at once is collected as its panel's collect would pay it untouched.
    if ((collectWinsAtOnce || autoSpinning) && minForGambling <= win) {
        CreditPanelWin(currentSpinWinningAmount);
        Settle();
        return;
    }
    // Each threshold is tested as threshold <= win, from the treasure pick down.
    // The slides run under their names: a collect pressed while its panel
    // still slides in stops the slide-in before sliding the panel out.
    if (minForTeasure <= win) {
        StartCoroutine(ShowTerasurePannel(), "ShowTerasurePannel");
        platform::Ref<WinPanel>(tersurePannel->GetComponent<WinPanel>())->InitBet(currentSpinWinningAmount);
    } else if (minForWheel <= win) {
        StartCoroutine(ShowWheelPannel(), "ShowWheelPannel");
        platform::Ref<WinPanel>(wheelPannel->GetComponent<WinPanel>())->InitBet(currentSpinWinningAmount);
    } else if (minForGambling <= win) {
        StartCoroutine(showGamblingPanel(), "showGamblingPanel");
        spinButton->SetActive(true);
        gamblingCanvas->SetActive(true);
        platform::Ref<WinPanel>(gamblingWheel->GetComponent<WinPanel>())->InitBet(currentSpinWinningAmount);
    }
    Settle();
}

void SlotManager::OnApplicationQuit() {
    // The game closes while the reels turn: the spin's outcome was drawn when
    // it started, so the reels rest on it now and it is paid as below.
    if (isSpinning) {
        ColumnManager::instance->FinishSpinNow();
        // Its jackpot roll may have won the pool just now.
        if (JackpotManagerScript* jackpot = JackpotManagerScript::instance.get()) jackpot->PayWaitingWin();
    }
    // The game closes after the reels stopped but before the panel that would
    // stake the win opens: the resting reels are read now if they have not
    // been, and the win is paid as the panel's collect would pay it untouched,
    // so closing the game loses nothing.
    if (IsInvoking("_SpinCompleted")) {
        CancelInvoke("_SpinCompleted");
        LineManager& lines = *LineManager::instance;
        lines.SetLinesItems();
        lines.TraceForCombinations();
        CalculateWinningAmount();
    }
    if (!IsInvoking("startGambling")) return;
    CancelInvoke("startGambling");
    CreditPanelWin(currentSpinWinningAmount);
}

void SlotManager::EnableControlsWhenSettled() { enableWhenSettled_ = true; }

void SlotManager::Settle() {
    settling_ = false;
    if (enableWhenSettled_) {
        enableWhenSettled_ = false;
        hud->OnSpinComplete();
    }
}

void SlotManager::ResetAll() {
    LineManager::instance->ResetAllLines();
    lineAnimation->StopAllAnimationAndEffect();
}

void SlotManager::ResetAllAmount() {
    countElement = 0;
    currentSpinWinningAmount = 0;
    hud->UpdateWiningAmount();
}

bool SlotManager::IsPanelOpen() const {
    for (const auto* canvas : {&gamblingCanvas, &wheelCanvas, &tersureCanvas})
        if (*canvas && (*canvas)->activeSelf()) return true;
    return false;
}

bool SlotManager::PanelInPlace(const platform::Transform& panel) const {
    return panel.gameObject()->activeInHierarchy() && panel.localPosition().y <= kPanelShown;
}

bool SlotManager::CelebrationOnScreen() const {
    // The bonus popup is no celebration of the win: it hands over to the bonus
    // round, which waits for the win's panel instead.
    for (platform::GameObject* popup : platform::World::Current().FindGameObjectsWithTag("EffectPop"))
        if (!effects->IsBonusPopup(*popup)) return true;
    return false;
}

platform::GameObject* SlotManager::GetPopUpObject() const { return platform::World::Current().FindWithTag("EffectPop"); }

platform::Routine SlotManager::SlidePanel(platform::Ref<platform::Transform> panel,
                                          platform::Ref<platform::GameObject> canvas, bool slideIn) {
    if (slideIn) canvas->SetActive(true);
    while (true) {
        platform::Vector3 p = panel->localPosition();
        if (slideIn ? p.y <= kPanelShown : p.y >= kPanelHidden) break;
        p.y = slideIn ? std::max(kPanelShown, p.y - kPanelStep) : std::min(kPanelHidden, p.y + kPanelStep);
        panel->SetLocalPosition(p);
        co_await platform::NextFrame{};
    }
    if (!slideIn) canvas->SetActive(false);
}

namespace {
platform::Ref<platform::Transform> PanelOf(const platform::Ref<platform::GameObject>& go) {
    return go ? go->transform() : nullptr;
}
}  // namespace

platform::Routine SlotManager::showGamblingPanel() { return SlidePanel(gamblingPanel, gamblingCanvas, true); }
platform::Routine SlotManager::ShowWheelPannel() { return SlidePanel(PanelOf(wheelPannel), wheelCanvas, true); }
platform::Routine SlotManager::ShowTerasurePannel() { return SlidePanel(PanelOf(tersurePannel), tersureCanvas, true); }

platform::Routine SlotManager::hideGamblingPanel() {
    platform::Log::Info("Hide Gambling");
    return SlidePanel(gamblingPanel, gamblingCanvas, false);
}
platform::Routine SlotManager::HideWheelPannel() { return SlidePanel(PanelOf(wheelPannel), wheelCanvas, false); }
platform::Routine SlotManager::HideTersurePannel() { return SlidePanel(PanelOf(tersurePannel), tersureCanvas, false); }

}  // namespace game
