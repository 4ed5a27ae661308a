#pragma once
// SceneHarness: a headless game world with a seeded generator and a settable
// clock, in which the "Game Play" scene of a machine is built from the game's
// configuration. Tests press objects by name (through the pointer, as a player
// would), run the world for a while and read texts, active flags, sounds and
// the preference store. An error in the log (a configuration error, a
// missing reference) fails the test unless the test expects it.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/themes.h"
#include "platform/clock/date_time.h"
#include "platform/input/input_event.h"
#include "platform/scene/world.h"
#include "scenes/game_data.h"

namespace testing_support {

class SceneHarness {
public:
    struct Options {
        uint64_t seed = 1;
        platform::DateTime start{2025, 3, 1, 12, 0, 0};
        /// Marks the tutorial as completed so that it does not cover the machine.
        bool tutorialDone = true;
        /// The preference store's file; empty keeps it in memory.
        std::string prefsPath;
        std::shared_ptr<const scenes::GameData> data = scenes::GameData::Default();
    };
    explicit SceneHarness(Options options);
    SceneHarness() : SceneHarness(Options{}) {}
    ~SceneHarness();

    platform::World world;
    /// The error lines the test expects in the log, in order; none by default.
    std::vector<std::string> expectedErrors;
    /// The error lines logged since the harness was made.
    static std::vector<std::string> Errors();

    /// Sets Game.currentTheme, loads "Game Play" and runs until its theme scene is in.
    void LoadGamePlay(game::Themes theme);
    /// Loads a scene by name and runs until it has had its first frame.
    void LoadScene(const std::string& name);
    /// Holds a key down for `frames` frames, then lets it go (one more frame).
    void HoldKey(platform::KeyCode key, int frames);
    void Run(double seconds);
    void Frames(int n);

    /// The object of that name, active or not; fails the test when there is none.
    platform::GameObject& Object(const std::string& name) const;
    bool Exists(const std::string& name) const;
    bool Active(const std::string& name) const;
    /// The text of the Text widget on that object.
    std::string Text(const std::string& name) const;
    /// Presses and releases the pointer on the object's screen point. False when
    /// the object is not on screen or another object lies over it.
    bool Press(const std::string& name);
    /// Presses and releases a key (with Shift held when `shift` is set), then one frame.
    void Key(platform::KeyCode key, bool shift = false);
    /// Times the clip has been started since the world began.
    int Played(const std::string& clip);

    /// The next spin rests on this window: rows 0 to 2, reels 0 to 4.
    void Force(const std::array<std::array<int, 5>, 3>& rows);
    /// True while every HUD control can be pressed again.
    bool ControlsEnabled() const;
    /// Presses spin, then plays as the simulator does (collects every panel at
    /// once, opens a chest, spins the wheel, confirms a jackpot) until the
    /// controls are back. False when they are not back within `limit` seconds.
    bool SpinAndSettle(double limit = 120);
    /// Runs, playing the panels as above, until the controls are back.
    bool SettleSpin(double limit = 120);
};

/// A pointer press and release on the object's pick area, as a player makes
/// it, then one frame; false when the object is hidden or something in
/// front of it would take the press.
bool PressAsPlayer(platform::World& world, platform::GameObject& go);

/// Answers the reminder question (shown on the lobby's first start) as a
/// player who allows reminders, when it is on screen; then one frame.
void AnswerReminderQuestion(platform::World& world);

}  // namespace testing_support
