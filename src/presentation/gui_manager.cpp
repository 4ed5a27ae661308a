#include "presentation/gui_manager.h"

#include <algorithm>

#include "core/coins.h"
#include "core/format_thousands.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "core/wallet.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/dialog.h"
#include "platform/ui/keyboard_focus.h"
#include "presentation/auto_spin.h"
#include "presentation/my_button_script.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/scroll_text_script.h"
#include "presentation/tutorial_script_game_play.h"
#include "slots/game_operations.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/slot_manager.h"
#include "slots/spin_data_manager.h"

namespace game {

namespace {

constexpr int kMaxLines = 25;

/// The amount a text shows, 0 when it shows none.
int32_t ShownNumber(const std::string& text) {
    return static_cast<int32_t>(std::clamp<int64_t>(ParseThousands(text), INT32_MIN, INT32_MAX));
}

}  // namespace

GUIManager::GUIManager() {
    Expose("OnSpinButtonClicked", [this] { OnSpinButtonClicked(); });
    Expose("OnMaxLineButtonClicked", [this] { OnMaxLineButtonClicked(); });
    Expose("OnLinePlusButtonClicked", [this] { OnLinePlusButtonClicked(); });
    Expose("OnLineMinusButtonClicked", [this] { OnLineMinusButtonClicked(); });
    Expose("OnBetPlusButtonClicked", [this] { OnBetPlusButtonClicked(); });
    Expose("OnBetMinusButtonClicked", [this] { OnBetMinusButtonClicked(); });
    Expose("OnPayTableButtonClicked", [this] { OnPayTableButtonClicked(); });
    Expose("BackButtonClicked", [this] { BackButtonClicked(); });
}

void GUIManager::Awake() {
    instance = this;
    platform::World::Current().input().WakeOnKeyDown(this, [this] { WakeUpdate(); });
    Game::LoadGameSettings();
    // The cameras' aspect follows the window, which the desktop opens at 3:2.
    betAmmountIndex = 6;
}

void GUIManager::OnEnable() {
    // Space spins (or collects a panel) wherever the keyboard focus is.
    platform::World::Current().focus().LeaveSpaceTo(this);
    Wallet::OnBalanceChanged.Add(this, [this](int32_t, int32_t) {
        if (totalCoinText) UpdateGUI();
    });
}

void GUIManager::OnDisable() { Wallet::OnBalanceChanged.Remove(this); }

void GUIManager::Start() {
    auto& world = platform::World::Current();
    if (world.prefs().GetInt("Instruction Shown Game Play", 0) == 0)
        platform::Instantiate(tutorialPrefab, platform::Vector3::zero(), platform::Vector3::zero());
    CalculateTotalBetAmount();
    SlotManager& slots = *SlotManager::instance;
    UpdateGUI();
    betAmountText->text = FormatThousands(slots.betPerLineAmount);
    winingAmountText->text = "0";
    enabledLineText->text = std::to_string(slots.noOfLinesSelected);
    ChangeLineInfoToTotalBet();
    for (const auto& button : AllGuiButton) {
        if (!button) continue;
        auto* script = button->GetComponent<MyButtonScript>();
        if (script && script->methodToInvoke == "OnSpinButtonClicked") {
            spinButton_ = script;
            spinCollider_ = button->GetComponent<platform::BoxCollider>();
        }
        if (script && script->methodToInvoke == "BackButtonClicked") backButton_ = script;
    }
}

void GUIManager::Update() {
    const platform::Input& input = platform::World::Current().input();
    // Everything below answers a key that went down this frame: until the
    // next one there is nothing to do.
    SleepUpdate();
    if (!input.AnyKeyDown()) return;
    // The back key goes back only when the back control would take a press
    // (not during a spin, its panel or the hand-over to a bonus round), and
    // waits for the spin and its panel: leaving then would drop the spin's
    // win, the panel's stake or the bonus round.
    const SlotManager& slots = *SlotManager::instance;
    AutoSpin* autoSpin = AutoSpin::instance.get();
    if (input.GetKeyDown(platform::KeyCode::Escape)) {
        // Escape first stops an autospin, then closes the topmost dialog, then leaves.
        platform::Dialog* dialog = platform::Dialog::Topmost(platform::World::Current());
        if (autoSpin && autoSpin->Running()) {
            autoSpin->Stop();
        } else if (dialog) {
            if (dialog->close) dialog->close();
        } else if (BackPressable() && !slots.IsSettling() && !slots.IsPanelOpen()) {
            BackButtonClicked();
        }
    }
    // The controls' keys press them as a pointer would: never through a panel or while they are off.
    using platform::KeyCode;
    static constexpr std::pair<KeyCode, const char*> kKeys[] = {
        {KeyCode::UpArrow, "OnLinePlusButtonClicked"},   {KeyCode::DownArrow, "OnLineMinusButtonClicked"},
        {KeyCode::RightArrow, "OnBetPlusButtonClicked"}, {KeyCode::Plus, "OnBetPlusButtonClicked"},
        {KeyCode::LeftArrow, "OnBetMinusButtonClicked"}, {KeyCode::Minus, "OnBetMinusButtonClicked"},
        {KeyCode::M, "OnMaxLineButtonClicked"},          {KeyCode::P, "OnPayTableButtonClicked"},
        {KeyCode::A, "Open"},
    };
    for (const auto& [key, method] : kKeys) {
        if (!input.GetKeyDown(key)) continue;
        for (const auto& button : AllGuiButton) {
            auto* script = button ? button->GetComponent<MyButtonScript>() : nullptr;
            if (script && script->methodToInvoke == method && script->IsPressable()) script->Press();
        }
    }
    // Space and Enter press the spin button whenever a pointer could; while a
    // win waits for its lines to be shown, they bring its panel at once.
    if (input.GetKeyDown(platform::KeyCode::Space) || input.GetKeyDown(platform::KeyCode::Return)) {
        if (MyButtonScript* spin = spinButton_.get(); spin && spin->IsPressable())
            spin->Press();
        else if (slots.WinWaitsForLines())
            SlotManager::instance->showingWinningLines = false;
    }
    if (input.GetKeyDown(platform::KeyCode::T)) SlotManager::instance->SetTurbo(!SlotManager::instance->turbo);
}

void GUIManager::LateUpdate() {
    // While the reels turn the spin button takes a second press: a quick stop.
    // Set after every Update, so that the frame in which the last reel stops
    // ends with the button taken again.
    // What it sets moves only when the controls are taken or handed back, the
    // reels start or stop, or an autospin starts or ends: until then it rests.
    SleepLateUpdate();
    platform::BoxCollider* collider = spinCollider_.get();
    if (!collider) return;
    const AutoSpin* autoSpin = AutoSpin::instance.get();
    // During an autospin it stays pressable throughout: a press ends the autospin.
    const bool pressable = controlsEnabled_ || SlotManager::instance->isSpinning || (autoSpin && autoSpin->Running());
    if (collider->enabled() != pressable) collider->SetEnabled(pressable);
}

void GUIManager::OnSpinButtonClicked() {
    platform::Log::Info("OnSpinButtonClicked");
    // During an autospin a press of spin ends it after the spin under way.
    if (AutoSpin* autoSpin = AutoSpin::instance.get(); autoSpin && autoSpin->Running()) {
        autoSpin->Stop();
        return;
    }
    if (SlotManager::instance->isSpinning) {
        SlotManager::instance->QuickStop();
        return;
    }
    RequestSpin();
}

void GUIManager::RequestSpin() {
    // A request the spin controller would refuse leaves the controls and the count alone.
    if (!SlotManager::instance->CanSpin()) return;
    DisableAllLineOnSpinStart();
    SetGuiButtonState(false);
    SpinDataManager& spinData = *SpinDataManager::Instance;
    spinData.SetSpinCount(SatAdd(spinData.SpinCount(), 1));
    SlotManager::instance->SpinButtonClicked();
    Game::currentGameState = GameState::isReady;
}

void GUIManager::OnMaxLineButtonClicked() {
    if (SelectionLocked()) return;
    SlotManager& slots = *SlotManager::instance;
    slots.ResetAll();
    PlaySound(&SoundFxManager::MaxLineButtonSound);
    slots.noOfLinesSelected = kMaxLines;
    LineManager::instance->ShowEabledLine(true);
    ShowSelectedLineCount();
}

void GUIManager::OnLinePlusButtonClicked() {
    if (SelectionLocked()) return;
    SlotManager& slots = *SlotManager::instance;
    slots.ResetAll();
    PlaySound(&SoundFxManager::buttonTapSound);
    if (slots.noOfLinesSelected >= kMaxLines) return;
    ++slots.noOfLinesSelected;
    LineManager::instance->ShowEabledLine(true);
    ShowSelectedLineCount();
}

void GUIManager::OnLineMinusButtonClicked() {
    if (SelectionLocked()) return;
    SlotManager& slots = *SlotManager::instance;
    PlaySound(&SoundFxManager::buttonTapSound);
    slots.ResetAll();
    LineManager::instance->ShowEabledLine(false);
    if (slots.noOfLinesSelected < 2) return;
    --slots.noOfLinesSelected;
    LineManager::instance->ShowEabledLine(true);
    ShowSelectedLineCount();
}

bool GUIManager::SelectionLocked() const {
    // A press made just before the spin request is delivered after it (presses
    // arrive 0.1 s late): the spin is paid at the lines and bet it was charged for.
    return SlotManager::instance->IsSettling();
}

void GUIManager::ShowSelectedLineCount() {
    enabledLineText->text = std::to_string(SlotManager::instance->noOfLinesSelected);
    CalculateTotalBetAmount();
    ChangeLineInfoToTotalBet();
    Game::currentGameState = GameState::isReady;
}

void GUIManager::OnBetPlusButtonClicked() {
    if (SelectionLocked()) return;
    SlotManager::instance->ResetAll();
    PlaySound(&SoundFxManager::buttonTapSound);
    if (betAmmountIndex < static_cast<int>(betAmmountArray.size()) - 1) ++betAmmountIndex;
    ApplyBetStep();
}

void GUIManager::OnBetMinusButtonClicked() {
    if (SelectionLocked()) return;
    SlotManager::instance->ResetAll();
    PlaySound(&SoundFxManager::buttonTapSound);
    if (betAmmountIndex > 0) --betAmmountIndex;
    ApplyBetStep();
}

void GUIManager::ApplyBetStep() {
    SlotManager& slots = *SlotManager::instance;
    slots.betPerLineAmount = betAmmountArray.at(static_cast<size_t>(betAmmountIndex));
    betAmountText->text = FormatThousands(slots.betPerLineAmount);
    CalculateTotalBetAmount();
    ChangeLineInfoToTotalBet();
    if (Game::currentGameState == GameState::isSpiningComplete) {
        LineManager::instance->ShowEabledLine(false);
        Game::currentGameState = GameState::isReady;
    }
}

void GUIManager::OnPayTableButtonClicked() {
    if (TutorialScriptGamePlay::instance) TutorialScriptGamePlay::instance->ResetPayTableButtonPosition();
    if (PayTablePopupScript::instance) return;
    PlaySound(&SoundFxManager::buttonTapSound);
    platform::Instantiate(payTablePopupPrefab, platform::Vector3::zero(), platform::Vector3::zero());
    if (Game::currentGameState == GameState::isSpiningComplete) {
        LineManager::instance->ShowEabledLine(false);
        Game::currentGameState = GameState::isReady;
    }
}

bool GUIManager::BackPressable() const {
    MyButtonScript* back = backButton_.get();
    return back && back->IsPressable();
}

void GUIManager::BackButtonClicked() {
    PlaySound(&SoundFxManager::buttonTapSound);
    platform::World::Current().scenes().LoadScene("Main Menu");
}

// The balance text is the machine's one balance display, which the coin
// display also counts up after a jackpot: both write it as "#,##0".
void GUIManager::UpdateGUI() { totalCoinText->text = FormatThousands(Game::noOfCoinsLeft); }

void GUIManager::UpdateWiningAmount() {
    winingAmountText->text = FormatThousands(SlotManager::instance->currentSpinWinningAmount);
}

void GUIManager::ShowPerLineWinAmount(const std::string& winAmount) { perLineWinText->text = winAmount; }

void GUIManager::UsePayTable(platform::Template payTable) { payTablePopupPrefab = std::move(payTable); }

void GUIManager::ChangeLineInfoToTotalBet() {
    const SlotManager& slots = *SlotManager::instance;
    // The summary is shown after every spin and in every animation cycle:
    // it is formatted again only when the selection has changed.
    if (slots.noOfLinesSelected != infoLines_ || slots.betPerLineAmount != infoBet_ || infoText_.empty()) {
        infoLines_ = slots.noOfLinesSelected;
        infoBet_ = slots.betPerLineAmount;
        infoText_ = "Playing " + std::to_string(infoLines_) + " Lines ( Total Bet = " +
                    FormatThousands(SatMul(infoLines_, infoBet_)) + " )";
    }
    perLineWinText->text = infoText_;
}

void GUIManager::OnSpinComplete() {
    // Never mid-spin: asked before the spin is settled (its panel may still be
    // waiting for a popup to go), the controls come back at the settlement.
    if (SlotManager& slots = *SlotManager::instance; slots.IsSettling()) {
        slots.EnableControlsWhenSettled();
        return;
    }
    if (!GameOperations::instance->isFreeSpinEnable && !LineManager::instance->isBonusRoundEnable)
        SetGuiButtonState(true);
}

void GUIManager::OnSpinningChanged() { WakeLateUpdate(); }

void GUIManager::SetGuiButtonState(bool enable) {
    controlsEnabled_ = enable;
    WakeLateUpdate();
    for (const auto& button : AllGuiButton) {
        if (auto* collider = button->GetComponent<platform::BoxCollider>()) collider->SetEnabled(enable);
    }
}

void GUIManager::DisableAllLineOnSpinStart() {
    const SlotManager& slots = *SlotManager::instance;
    const auto& lines = LineManager::instance->lineItemScripts;
    const size_t n = std::min(lines.size(), static_cast<size_t>(std::max(slots.noOfLinesSelected, 0)));
    for (size_t i = 0; i < n; ++i) lines[i]->lineGfx->SetActive(false);
}

void GUIManager::CalculateTotalBetAmount() {
    SlotManager& slots = *SlotManager::instance;
    slots.CalculateTotalBetAmount();
    ScrollTextScript::Scroll(totalBetAmountText.get(), ShownNumber(totalBetAmountText->text), slots.totalBetAmount,
                             1.0f, 0.0f);
}

}  // namespace game
