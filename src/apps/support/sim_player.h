#pragma once
// SimPlayer: plays the "Game Play" scene of the running world by a fixed
// policy, one decision after every frame, and tallies what happens.
//
// The policy: press spin whenever the controls are back and no panel or
// jackpot confirmation is open; collect the card gamble at once; open a random
// chest of the treasure pick; spin the treasure wheel and collect when it wins;
// confirm every progressive jackpot. The bonus rounds are played too: the
// Egypt prize draw is taken at once (as soon as Take can be pressed, no Risk);
// the Casino wheel is spun once and left with Continue once its prize is paid.
// A spin that leaves the controls off for half a minute reloads "Game Play".
#include <array>
#include <cstdint>
#include <vector>

#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {
class CasinoBonusGame;
class EgiptBonusController;
class GameOperations;
class JackpotManagerScript;
class MyButtonScript;
class SlotManager;
}
namespace platform {
class BoxCollider;
}

namespace app {

class SimPlayer {
public:
    /// Win classes as the popups show them, in the order the classification tries them.
    enum WinClass { kBonus, kJackpot, kSuperBigWin, kBigWin, kSpecialWin, k5x, k4x, k3x, k2x, kWinClassCount };
    static const char* WinClassName(int c);

    struct Tally {
        int64_t spins = 0;        // every spin request, free spins included
        int64_t freeSpins = 0;    // of which free spins
        int64_t bet = 0;          // coins taken by the spin requests
        int64_t credited = 0;     // coins paid into the balance (panels and jackpots)
        int64_t hits = 0;         // spins whose lines won something
        int64_t lineWins = 0;     // coins won on the lines, before the panels
        int64_t freeSeries = 0;
        int64_t bonusLines = 0;
        int64_t jackpots = 0;
        int64_t jackpotCoins = 0;
        int64_t gambles = 0, wheels = 0, treasures = 0;
        int64_t bonusGames = 0;   // bonus rounds played (Egypt prize draw, Casino wheel)
        int64_t bonusCoins = 0;   // coins they paid (part of credited)
        int64_t reloads = 0;      // scene reloads after a stall
        std::array<int64_t, kWinClassCount> classes{};
        void Add(const Tally& o);
    };

    /// Plays `lines` paylines at `bet` coins per line on every machine that comes
    /// up; 0 keeps the machine's own selection.
    SimPlayer(int lines = 0, int32_t bet = 0) : lines_(lines), bet_(bet) {}

    /// Observes the frame that just ran and makes the policy's presses.
    void Act();
    /// True once the machine is up and set to the player's lines and bet.
    bool Ready() const;
    /// Stop pressing spin: the current spin (and its free spins) still plays out.
    void SetSpinning(bool allowed) { spinAllowed_ = allowed; }
    /// True when nothing is under way: the controls are back and no panel is open.
    bool Idle() const;
    const Tally& tally() const { return tally_; }

private:
    /// The parts of the machine the policy looks at, resolved from the game's
    /// references. `slots` is null while no machine is set up and running.
    struct View {
        game::SlotManager* slots = nullptr;
        game::GameOperations* operations = nullptr;
        platform::GameObject* gambleCanvas = nullptr;
        platform::GameObject* treasureCanvas = nullptr;
        platform::GameObject* wheelCanvas = nullptr;
        game::JackpotManagerScript* jackpot = nullptr;
        platform::GameObject* jackpotPanel = nullptr;
        platform::BoxCollider* spinPick = nullptr;
        game::MyButtonScript* spinPress = nullptr;
        bool everyPanel = false;  // the three canvases and the jackpot panel are all there
    };
    /// Resolves the view from the game's references now.
    View Resolve() const;
    /// True while the kept view still stands: it shows a machine, nothing has
    /// been freed since it was resolved and the machine, its operations and the
    /// jackpot manager are the same objects.
    bool ViewCurrent() const;
    /// Sets up a machine that has come up and resolves the view again.
    void LookAgain();
    static bool AnyPanelOpen(const View& v);
    static bool IdleIn(const View& v);
    // Kept out of Act, so that its look at a quiet frame calls nothing.
    /// The frame's look when the kept view no longer stands.
    [[gnu::noinline]] void CatchUp();
    /// Observes the machine and makes the presses that are due.
    [[gnu::noinline]] void Play();
    /// Lets go of the machine (a bonus game or a reload takes over).
    void Forget();

    void SetUpMachine();
    /// Plays on while no machine is up: a bonus game, or the way back to the machine.
    void ActWithoutMachine();
    /// Counts the spin that has just started and the bet it was charged.
    void CountSpin();
    /// Counts what the spin just evaluated won and the popups it brought.
    void CountEvaluation();
    /// The presses on the panels that are open.
    void PlayPanels();
    void PlayGamble();
    void PlayTreasure();
    void PlayWheel();
    void ConfirmJackpot();
    void ReloadMachine();
    /// Plays the bonus scene that is up; false when none is.
    bool PlayBonusRound();

    int lines_;
    int32_t bet_;
    Tally tally_;
    platform::Ref<game::SlotManager> machine_;  // the SlotManager set up last
    // The machine's spin control: its press and its pick area (enabled while the controls are back).
    platform::Ref<game::MyButtonScript> spinPress_;
    platform::Ref<platform::BoxCollider> spinPick_;
    View view_;
    // What the kept view was resolved from: the count of freed objects and the
    // handles of the machine, its operations and the jackpot manager.
    static constexpr uint64_t kNoView = ~uint64_t{0};  // never a count: no view is kept
    uint64_t viewReleases_ = kNoView;
    uint64_t viewMachine_ = 0, viewOperations_ = 0, viewJackpot_ = 0;
    bool spinPending_ = false;
    double lastProgress_ = 0;
    bool spinAllowed_ = true;
    bool wasSpinning_ = false;
    bool wasEvaluated_ = false;
    bool wasFreeSpins_ = false;
    int32_t lastBalance_ = 0;
    // The bonus game being played (one of the two is set).
    platform::Ref<game::EgiptBonusController> egyptRound_;
    platform::Ref<game::CasinoBonusGame> casinoRound_;
    bool bonusLeft_ = false;  // its way back has been asked for
    std::vector<platform::Ref<platform::GameObject>> popupsSeen_;
};

}  // namespace app
