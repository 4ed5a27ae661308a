#pragma once
// GUIManager: the slot machine's heads-up display. It owns the line, bet,
// total-bet, win, balance and information texts, the control buttons, the
// choice of lines and bet per line (written into SlotManager) and the
// enabling of the controls around a spin.
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "platform/ui/text.h"
#include "slots/spin_view.h"

namespace game {

class MyButtonScript;

class GUIManager : public SpinView {
public:
    static inline thread_local platform::Ref<GUIManager> instance;

    platform::Ref<platform::Camera> guiCamera;
    platform::Ref<platform::Text> enabledLineText;
    platform::Ref<platform::Text> betAmountText;
    platform::Ref<platform::Text> totalBetAmountText;
    platform::Ref<platform::Text> winingAmountText;
    platform::Ref<platform::Text> totalCoinText;
    platform::Ref<platform::Text> perLineWinText;
    platform::Template payTablePopupPrefab;
    std::vector<platform::Ref<platform::GameObject>> AllGuiButton;
    platform::Template tutorialPrefab;
    std::vector<int> betAmmountArray{1, 2, 3, 4, 5, 10, 25, 50, 100, 150};
    int betAmmountIndex = 6;

    GUIManager();

    void Awake() override;
    /// While enabled the balance text follows every change of the wallet.
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    /// Sets the spin button pressable for a quick stop or an autospin's end;
    /// it rests until OnSpinningChanged or SetGuiButtonState.
    void LateUpdate() override;

    // Button targets, also reachable by name.
    /// Starts a spin; while the reels turn, stops them at once; during an
    /// autospin, ends it after the spin under way.
    void OnSpinButtonClicked();
    void OnMaxLineButtonClicked();
    void OnLinePlusButtonClicked();
    void OnLineMinusButtonClicked();
    void OnBetPlusButtonClicked();
    void OnBetMinusButtonClicked();
    void OnPayTableButtonClicked();
    void BackButtonClicked();

    /// A spin as the spin button starts it (the autospin's spins too).
    void RequestSpin();

    // Called by the spin controller, the panel games and the line animation.
    void UpdateGUI();
    void UpdateWiningAmount() override;
    void ShowPerLineWinAmount(const std::string& winAmount) override;
    void ChangeLineInfoToTotalBet();
    void OnSpinComplete() override;
    void UsePayTable(platform::Template payTable) override;
    /// Also told when an autospin starts or ends: the spin button is set again after this frame's Updates.
    void OnSpinningChanged() override;
    void SetGuiButtonState(bool enable);
    void DisableAllLineOnSpinStart();
    /// Has the spin controller work out the total bet and rolls its text to it.
    void CalculateTotalBetAmount();
    /// The controls were last handed back to the player.
    bool ControlsEnabled() const { return controlsEnabled_; }

private:
    /// Line and bet presses are refused from a spin's request until it is settled.
    bool SelectionLocked() const;
    void ShowSelectedLineCount();
    void ApplyBetStep();
    /// The control among AllGuiButton that requests a spin, for the keyboard.
    platform::Ref<MyButtonScript> spinButton_;
    /// Its pick area, set pressable after the frame's Updates.
    platform::Ref<platform::BoxCollider> spinCollider_;
    platform::Ref<MyButtonScript> backButton_;
    /// True while a press on the back control would reach it.
    bool BackPressable() const;
    /// The controls were last handed to the player (not taken for a spin).
    bool controlsEnabled_ = true;
    // The total-bet summary last formatted, and the selection it was made for.
    std::string infoText_;
    int infoLines_ = 0;
    int infoBet_ = 0;
};

}  // namespace game
