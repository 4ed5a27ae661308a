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

#include "core/themes.h"
#include "platform/scene/world.h"
#include "scenes/game_data.h"
#include "slots/column_manager.h"
#include "support/scene_harness.h"

namespace game {
class GameEffects;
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

    void Frame() { harness.Frames(1); }
    void RunFor(double seconds) { harness.Run(seconds); }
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
    game::GameEffects& effects();
    game::Rank& rank();
    game::LineItem& line(int i);
    /// True while the spin button takes a new request.
    bool controlsEnabled() const;

    /// Shows the three rows of letters in the window (row 3 stays as it is).
    void SetWindow(const std::array<std::string, 3>& rows);
    static game::ColumnManager::Window Window(const std::array<std::string, 3>& rows);
    std::array<std::string, 3> ShownWindow();

    /// Names of the win popups on screen.
    std::vector<std::string> ShownPopups() const;
    /// Spin requests the controller has taken since the world began.
    static int SpinRequests();
};

}  // namespace testing_support
