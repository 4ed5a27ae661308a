/*
 * Runs a headless world by hand: game time moves only when a method here steps a frame of the
 * fixed length. Input is queued on the headless backend first and taken by the next frame, so
 * presses and keys push their events and then step. Scene loads also need frames before their
 * objects can be used. The destructor closes the world and compares the logged errors with the
 * expected ones, which makes an unexpected error fail the test even if nothing else looked at it.
 */
#include "support/scene_harness.h"

#include "scenes/scene_registry.h"

#include <gtest/gtest.h>

#include "apps/support/sim_player.h"
#include "core/game.h"
#include "platform/audio/audio_backend.h"
#include "platform/clock/clock.h"
#include "platform/input/input_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/notification_permission.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/text.h"
#include "presentation/my_button_script.h"
#include "scenes/game_world_reset.h"
#include "slots/column_manager.h"
#include "slots/pay_table.h"
#include "slots/slot_manager.h"

namespace testing_support {

using namespace platform;

// The world exists before the body runs, so the reset, the clock and the tutorial flag are all in
// place before a scene can be loaded. The clock's zone has a zero offset, which keeps dates
// independent of the computer's own zone.
SceneHarness::SceneHarness(Options options) : world(World::Options{options.prefsPath, options.seed}) {
    scenes::ResetGameWorld();
    world.SetClock(std::make_unique<Clock>(Clock::Fixed(options.start, TimeZone::Fixed(0))));
    if (options.tutorialDone) world.prefs().SetInt("Instruction Shown Game Play", 1);
    scenes::RegisterAllScenes(world, options.data);
}

// Quits before comparing, so errors logged during shutdown count too. The lists must agree in
// order and number: an expected error that does not occur also fails the test.
SceneHarness::~SceneHarness() {
    world.Quit();
    EXPECT_EQ(Errors(), expectedErrors) << "errors in the log";
}

std::vector<std::string> SceneHarness::Errors() {
    std::vector<std::string> errors;
    for (const auto& line : Log::All())
        if (line.level == Log::Level::Error) errors.push_back(line.text);
    return errors;
}

void SceneHarness::LoadGamePlay(game::Themes theme) {
    // Set before the load because the theme decides which machine the scene brings up.
    game::Game::currentTheme = theme;
    world.scenes().LoadScene("Game Play");
    // The scene builds after this frame, its theme scene after the next, and the
    // pay table registers on its first frame.
    for (int i = 0; i < 10 && !game::PayTable::instance; ++i) world.Frame(world.fixedStep());
    // A failed ASSERT leaves this function only; the calling test goes on, already marked as
    // failed.
    ASSERT_TRUE(game::PayTable::instance) << "the theme scene did not come up";
    world.Frame(world.fixedStep());
}

void SceneHarness::LoadScene(const std::string& name) {
    world.scenes().LoadScene(name);
    // Built after this frame; its components start in the next one.
    world.Frame(world.fixedStep());
    world.Frame(world.fixedStep());
}

// The key stays down because no KeyUp is queued until the frames have run. With 0 frames, both
// events land in the single last frame.
void SceneHarness::HoldKey(KeyCode key, int frames) {
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    InputEvent down{InputEvent::Type::KeyDown};
    down.key = key;
    input.Push(down);
    Frames(frames);
    InputEvent up{InputEvent::Type::KeyUp};
    up.key = key;
    input.Push(up);
    Frames(1);
}

void SceneHarness::Run(double seconds) { world.RunFor(seconds); }

void SceneHarness::Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(world.fixedStep());
}

// Inactive objects are found as well, so callers can tell a hidden object from a missing one,
// which throws.
GameObject& SceneHarness::Object(const std::string& name) const {
    GameObject* go = world.FindIncludingInactive(name);
    if (!go) throw std::runtime_error("no object named '" + name + "'");
    return *go;
}

bool SceneHarness::Exists(const std::string& name) const { return world.FindIncludingInactive(name) != nullptr; }

bool SceneHarness::Active(const std::string& name) const { return Object(name).activeInHierarchy(); }

std::string SceneHarness::Text(const std::string& name) const {
    auto* text = Object(name).GetComponent<platform::Text>();
    if (!text) throw std::runtime_error("'" + name + "' has no text");
    return text->text;
}

bool SceneHarness::Press(const std::string& name) { return PressAsPlayer(world, Object(name)); }

bool PressAsPlayer(platform::World& world, GameObject& go) {
    float x = 0, y = 0;
    if (!go.activeInHierarchy() || !world.WorldToScreen(go.transform()->position(), x, y)) return false;
    BoxCollider* hit = world.PickCollider(x, y);
    // The topmost collider must sit on this very object. One on a child or parent counts as
    // something else in the way, and no event is sent.
    if (!hit || hit->gameObject() != &go) return false;
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    input.Push({InputEvent::Type::PointerDown, x, y});
    input.Push({InputEvent::Type::PointerUp, x, y});
    world.Frame(world.fixedStep());
    return true;
}

// Down and up are queued together and taken in one frame; use HoldKey when the key must stay down
// longer.
void SceneHarness::Key(KeyCode key, bool shift) {
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    InputEvent down{InputEvent::Type::KeyDown, 0, 0, key};
    down.shift = shift;
    input.Push(down);
    input.Push({InputEvent::Type::KeyUp, 0, 0, key});
    world.Frame(world.fixedStep());
}

int SceneHarness::Played(const std::string& clip) {
    int n = 0;
    for (const auto& p : static_cast<HeadlessAudio&>(world.audioBackend()).played())
        if (p.clip() == clip) ++n;
    return n;
}

// Stored on the class, not in this harness, and indexed row first: rows[0][4] is row 0 on reel 4.
void SceneHarness::Force(const std::array<std::array<int, 5>, 3>& rows) { game::ColumnManager::forcedWindow = rows; }

bool SceneHarness::ControlsEnabled() const {
    // The spin button also takes a press while the reels turn (a quick stop).
    auto* spin = Object("Spin Button").GetComponent<game::MyButtonScript>();
    // Without the isSpinning test, a button that accepts a quick stop would look ready for a new
    // spin.
    return spin && spin->IsPressable() && !game::SlotManager::instance->isSpinning;
}

bool SceneHarness::SpinAndSettle(double limit) {
    if (!Press("Spin Button")) return false;
    return SettleSpin(limit);
}

bool SceneHarness::SettleSpin(double limit) {
    app::SimPlayer player;
    player.SetSpinning(false);
    // The limit is game time, not real time, and the division is cut to whole frames: a limit of 1
    // with a step of 0.25 gives 4.
    const long frames = static_cast<long>(limit / world.fixedStep());
    for (long i = 0; i < frames; ++i) {
        world.Frame(world.fixedStep());
        player.Act();
        // Being idle is not enough: before the spin is tallied the player may have nothing to do
        // either, and the loop would end too early.
        if (player.tally().spins > 0 && player.Idle()) return true;
    }
    return false;
}

void AnswerReminderQuestion(platform::World& world) {
    auto& permission = world.services().Get<platform::NotificationPermission>();
    // With no question open, it returns without stepping a frame, so callers may use it on any
    // scene.
    if (!permission.asking()) return;
    permission.Reply(platform::NotificationPermission::Answer::Granted);
    world.Frame(world.fixedStep());
}

}  // namespace testing_support
