#pragma once
// SlotManager: drives one spin from the request to its settlement. Works out
// and takes the bet, starts the reels, rolls for the progressive jackpot when
// the rightmost reel stops, evaluates and totals the paylines, classifies the
// win, hands over to the scatter step and finally offers the win to one of
// the panel games, which credit what they collect. It shows the spin through
// the HUD, the line animation and the win effects that the scene builder
// wires into it.
#include <cstdint>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/scene/templates.h"
#include "platform/scene/transform.h"
#include "platform/time/routine.h"
#include "core/game_event.h"
#include "slots/spin_record.h"

namespace game {

class CelebrationView;
class Rank;
class SpinView;
class WinLineView;

class SlotManager : public platform::Component {
public:
    static inline thread_local platform::Ref<SlotManager> instance;
    /// The saved play options (1 on, 0 or absent off).
    static constexpr const char* kTurboKey = "Turbo";
    static constexpr const char* kCollectAtOnceKey = "CollectWinsAtOnce";
    /// Turbo turns the reels this much faster and shortens the settlement's
    /// waits by the same measure.
    static constexpr float kTurboFactor = 2.5f;

    /// Symbol template per theme, indexed by Themes value.
    std::vector<platform::Template> themeSlotItemPrefabArray;
    /// Pay-table viewer template per theme, indexed by Themes value.
    std::vector<platform::Template> themePayTablePrefabArray;
    /// A spin pays the progressive jackpot when probality x 1000 >= a roll of 0 to 1000.
    float probality = 0;
    /// The sliding panel of the card gamble.
    platform::Ref<platform::Transform> gamblingPanel;
    platform::Ref<platform::GameObject> spinButton;
    /// Holds the card gamble (WheelGame).
    platform::Ref<platform::GameObject> gamblingWheel;
    platform::Ref<platform::GameObject> gamblingCanvas;
    /// Canvas and sliding panel (holding WheelTeasure) of the treasure wheel.
    platform::Ref<platform::GameObject> wheelCanvas, wheelPannel;
    /// Canvas and sliding panel (holding TersureScript) of the treasure pick.
    platform::Ref<platform::GameObject> tersureCanvas, tersurePannel;
    /// The current theme's symbol template, used by the reels.
    platform::Template slotItemPrefab;
    float spinSpeed = 10;
    float verticalGap = 1.5f;
    int countElement = 0;
    /// Turbo: the reels turn faster and the waits of the spin's settlement are
    /// shorter; every spin still shows and pays what it would without.
    /// Saved under "Turbo" (off unless the player turns it on).
    bool turbo = false;
    /// After a win: false opens the win's panel (the double-up or a treasure
    /// game), true pays the win at once. Saved under "CollectWinsAtOnce".
    bool collectWinsAtOnce = false;
    /// An autospin is under way: every win is paid at once, whatever the setting.
    bool autoSpinning = false;
    /// The line animation is showing this spin's winning lines for the first
    /// time: a win's panel waits until they have been shown once, so that the
    /// player sees what the spin paid before staking it.
    bool showingWinningLines = false;
    /// A bonus line was hit during free spins; the bonus round is due when they end.
    bool bonusinFreeSpin = false;
    /// From the spin request until the rightmost reel stops.
    bool isSpinning = false;
    int noOfLinesSelected = 25;
    int32_t betPerLineAmount = 4;
    int32_t totalBetAmount = 0;
    int32_t currentSpinWinningAmount = 0;
    float minForGambling = 0;
    float minForWheel = 0;
    float minForTeasure = 0;
    int totalNoOfLines = 25;
    /// Raised once a spin's lines are read and totalled, with what it showed and paid.
    GameEvent<const SpinRecord&> spinEvaluated;

    // What shows the spin, wired by the scene builder.
    platform::Ref<SpinView> hud;
    platform::Ref<WinLineView> lineAnimation;
    platform::Ref<CelebrationView> effects;

    SlotManager();
    void Awake() override;
    /// Closing the game while a win waits for its panel pays the win.
    void OnApplicationQuit() override;

    /// Refused (changing nothing) unless CanSpin().
    void SpinButtonClicked();
    /// A second spin press while the reels turn: every reel plays out the
    /// rest of its turn at once (the window is the one the spin drew).
    void QuickStop();
    /// Turns turbo on or off and saves the choice.
    void SetTurbo(bool on);
    /// Chooses whether a win is paid at once or offered to its panel, and saves the choice.
    void SetCollectWinsAtOnce(bool on);
    /// A wait of the spin road as this pace runs it: shorter with turbo.
    float Pace(float seconds) const;
    /// The reels' scroll speed at this pace, world units per second.
    float ReelSpeed() const { return turbo ? spinSpeed * kTurboFactor : spinSpeed; }
    void OnSpinComplete();
    void _StopSpinSound();
    void _SpinCompleted();
    void startGambling();
    void CalculateWinningAmount();
    void ResetAll();
    void ResetAllAmount();
    /// A win waits for its winning lines to be shown before its panel opens.
    bool WinWaitsForLines() const { return IsInvoking("startGambling") && showingWinningLines; }
    /// The bet a spin charges: the lines selected times the bet per line (saturating).
    void CalculateTotalBetAmount();
    /// The collect shared by the three win panels: the amount becomes the
    /// spin's win, is added to the balance, is shown on the HUD and written to
    /// disk before the collect returns.
    void CreditPanelWin(int32_t amount);
    /// A win popup still on screen (tagged "EffectPop"), or null.
    platform::GameObject* GetPopUpObject() const;

    /// A spin is under way: from its request until it has been settled, that is
    /// evaluated and, when its win reaches a panel, handed to that panel.
    bool IsSettling() const { return settling_; }
    /// A win panel is on screen (sliding in, holding its stake, or sliding out).
    bool IsPanelOpen() const;
    /// True once a win panel has slid all the way in (and has not started to slide out).
    bool PanelInPlace(const platform::Transform& panel) const;
    /// A new spin may be requested: the last one is settled and no panel holds a stake.
    bool CanSpin() const { return !isSpinning && !settling_ && !IsPanelOpen(); }
    /// The controls are handed back once the spin under way is settled.
    void EnableControlsWhenSettled();

    // Panel slides, started as timed routines (the panel games start the hides).
    platform::Routine showGamblingPanel();
    platform::Routine ShowWheelPannel();
    platform::Routine ShowTerasurePannel();
    platform::Routine hideGamblingPanel();
    platform::Routine HideWheelPannel();
    platform::Routine HideTersurePannel();
    /// Called by the card gamble when it closes; the controller has nothing left to do then.
    void endGambling() {}

    /// The scene's rank component, searched once and kept while it lives.
    Rank& SceneRank();

private:
    /// Slides a panel on its local y axis: in to 0 (showing its canvas first)
    /// or out to 640 (hiding its canvas at the end), 60 units per frame.
    platform::Routine SlidePanel(platform::Ref<platform::Transform> panel, platform::Ref<platform::GameObject> canvas,
                                 bool slideIn);

    /// What the spin just evaluated showed and paid.
    SpinRecord RecordSpin() const;

    platform::Ref<Rank> rank_;
    /// A win popup other than the bonus popup is on screen.
    bool CelebrationOnScreen() const;
    /// Ends the settlement and hands back the controls if that was asked meanwhile.
    void Settle();

    bool settling_ = false;
    /// Seconds the win's panel has waited for the lines' first showing.
    float linesWaited_ = 0;
    bool enableWhenSettled_ = false;
};

}  // namespace game
