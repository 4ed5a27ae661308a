#pragma once
// AutoSpin: plays a number of spins (or until stopped) for the player, at the
// lines and bet on the HUD, pressing spin whenever the controls come back.
// It stops before a spin that any condition the player set forbids: the
// balance would fall by more than the loss limit or cannot pay the spin, the
// last spin won at least the win limit, free spins or a bonus round started,
// a progressive jackpot was won. Every win is paid at once while it runs; a
// free-spin series plays out as always before the next autospin. The
// conditions are saved in the store; a press of spin or Escape stops it after
// the spin under way.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"

namespace game {

struct SpinRecord;

class AutoSpin : public platform::Component {
public:
    static inline thread_local platform::Ref<AutoSpin> instance;

    /// The dialog that chooses the count and the conditions.
    platform::Ref<platform::GameObject> panel;
    /// The spin button's caption, which shows the spins left.
    platform::Ref<platform::Text> spinCaption;
    /// One line per condition, showing its setting.
    platform::Ref<platform::Text> lossText, winText, featureText, jackpotText, lowBalanceText;
    /// The loss and win limits offered, in coins (0: no limit).
    std::vector<int32_t> limitChoices{0, 500, 1000, 5000, 10000, 50000};

    // The conditions, as saved.
    int32_t lossLimit = 0;
    int32_t winLimit = 0;
    bool stopOnFeature = true;
    bool stopOnJackpot = true;
    bool stopOnLowBalance = true;

    AutoSpin();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    /// Opens the dialog, when a spin could be made now.
    void Open();
    void Close();
    /// Starts `spins` spins; 0 spins until stopped.
    void Begin(int spins);
    /// Ends the autospin once the spin under way is settled.
    void Stop();
    bool Running() const { return running_; }

    void NextLossLimit();
    void NextWinLimit();
    void ToggleFeatureStop();
    void ToggleJackpotStop();
    void ToggleLowBalanceStop();

private:
    void Save();
    void ShowSettings();
    void ShowRemaining();
    /// Ends the autospin now, logging why.
    void Finish(const std::string& reason);
    /// Why the next spin may not start, or empty when it may.
    std::string StopReason() const;
    void OnSpinEvaluated(const SpinRecord& spin);

    bool running_ = false;
    /// Spins still to start; -1 until stopped.
    int remaining_ = 0;
    int32_t startBalance_ = 0;
    bool featureSeen_ = false;
    bool bigWinSeen_ = false;
    /// The player asked the autospin to stop.
    bool stopAsked_ = false;
    std::string idleCaption_;
};

}  // namespace game
