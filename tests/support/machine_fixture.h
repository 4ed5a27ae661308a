#pragma once
// MachineTest: the "Game Play" scene of one machine, built by the game's own
// scene builder in a SceneHarness (seeded generator, settable clock, a test
// failure on any unexpected error in the log). Tests may adjust the machine's
// data before BuildMachine, then reach the components, set symbols through
// SetWindow or a forced window, and run frames.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/sound_fx_manager.h"
#include "core/themes.h"
#include "platform/input/input_event.h"
#include "platform/scene/world.h"
#include "scenes/game_data.h"
#include "slots/column_manager.h"
#include "support/scene_harness.h"

namespace game {
class GameOperations;
class GUIManager;
class LineAnimationScript;
class LineItem;
class LineManager;
class PayTable;
class Rank;
class SlotManager;
}  // namespace game

namespace testing_support {

/// Symbol letters: 'A'..'I' the ordinary symbols 0..8, 'W' wild, 'S' scatter, 'Z' bonus.
int SymbolIndex(char c);

/// The win popups the effects show, by the names of their objects.
const std::vector<std::string>& PopupNames();

class MachineTest : public ::testing::Test {
protected:
    MachineTest();

private:
    // Declared first: the harness registers the scenes with it.
    std::shared_ptr<scenes::GameData> data_;

protected:
    /// The machine's configuration, a copy of the game's: edit it before BuildMachine.
    scenes::GameData& data() { return *data_; }
    game::Themes theme = game::Themes::Casino;

    SceneHarness harness;
    platform::World& world;
    /// The error lines the test expects in the log, in order; none by default.
    std::vector<std::string>& expectedErrors;

    /// Edits the data so that the reels draw ordinary symbols only (no
    /// scatter, free spins or bonus round) and no win opens a panel: a spin
    /// ends with its reels and its popups.
    void WithoutLuckOrPanels();
    /// Loads "Game Play" for `theme` and runs until its theme scene is in.
    void BuildMachine();

    /// Texts shown by the information line, each change once, in order.
    std::vector<std::string> infoLog;
    void Frame() { Frames(1); }
    void Frames(int n);
    void RunFor(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    /// Runs frames until the condition holds, at most `seconds` of game time.
    template <class F>
    bool RunUntil(F&& condition, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    game::SlotManager& slots();
    game::LineManager& lines();
    game::ColumnManager& columns();
    game::GameOperations& operations();
    game::PayTable& payTable();
    game::GUIManager& hud();
    game::LineAnimationScript& animation();
    game::Rank& rank();
    game::LineItem& line(int i);
    /// True while the spin button takes a new request.
    bool controlsEnabled() const;

    /// Shows the three rows of letters in the window (row 3 stays as it is).
    void SetWindow(const std::array<std::string, 3>& rows);
    static game::ColumnManager::Window Window(const std::array<std::string, 3>& rows);
    std::array<std::string, 3> ShownWindow();

    /// A pointer press and release on a named object, as a player makes it,
    /// and the frame that takes it; fails the test when the object cannot be pressed.
    void Press(const std::string& name);
    /// Presses a control and lets its delayed call run.
    void PressAndWait(const std::string& name) {
        Press(name);
        RunFor(0.2);
    }
    void Key(platform::KeyCode key) { harness.Key(key); }
    /// True while the named HUD control takes presses.
    bool ControlEnabled(const std::string& name) const;
    /// Times the sound in that slot of the sound registry has started.
    int Played(platform::Ref<platform::AudioSource> game::SoundFxManager::*slot) const;
    /// Chooses a bet per line from the HUD's steps.
    void SelectBetStep(int index);

    /// Names of the win popups on screen.
    std::vector<std::string> ShownPopups() const;
    /// Spin requests the controller has taken since the world began.
    static int SpinRequests();
};

}  // namespace testing_support
