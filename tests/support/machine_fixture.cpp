/*
 * Puts one machine on a private copy of the game's data and lets tests reach its parts. The
 * harness shares that copy, so edits reach the scene builder as long as they come before
 * BuildMachine. After the scene is loaded, the accessors look up the live components, and symbols
 * pass between letters and indexes in both directions. Frames are stepped one at a time, so the
 * information line can be sampled after each.
 */
#include "support/machine_fixture.h"

#include "platform/log/log.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/text.h"
#include "presentation/gui_manager.h"
#include "presentation/line_animation_script.h"
#include "slots/game_operations.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/pay_table.h"
#include "slots/rank.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/found.h"

namespace testing_support {

// Expects only the letters A to I, W, S and Z. Any other character falls through to the
// subtraction and gives a number without an error: 'C' gives 2, but 'J' gives 9, the same as 'W'.
int SymbolIndex(char c) {
    switch (c) {
        case 'W': return 9;
        case 'S': return 10;
        case 'Z': return 11;
        default: return c - 'A';
    }
}

const std::vector<std::string>& PopupNames() {
    static const std::vector<std::string> names = {
        "Big Win Popup", "Super Big Win Popup", "Jackpot Popup", "Free Spin Popup", "Bonus Popup",
        "Special Win Popup", "Win x2 Popup", "Win x3 Popup", "Win x4 Popup", "Win x5 Popup"};
    return names;
}

namespace {
SceneHarness::Options WithData(std::shared_ptr<const scenes::GameData> data) {
    SceneHarness::Options options;
    options.data = std::move(data);
    return options;
}
}  // namespace

// The scene builders read the data when they run, so edits made before
// BuildMachine show in the machine.
MachineTest::MachineTest()
    : data_(std::make_shared<scenes::GameData>(*scenes::GameData::Default())),
      harness(WithData(data_)),
      world(harness.world),
      expectedErrors(harness.expectedErrors) {}

// Has to run before BuildMachine, because the builder reads these values. The panels are kept shut
// by thresholds of a billion, which ordinary wins do not reach.
void MachineTest::WithoutLuckOrPanels() {
    data().machine.luckyItemPercent.fill(0);
    data().machine.minForGambling = data().machine.minForWheel = data().machine.minForTeasure = 1e9f;
}

void MachineTest::BuildMachine() { harness.LoadGamePlay(theme); }

// Like the accessors below, this looks the instance up on each call and holds no pointer, so it
// throws until the scene has been built.
game::SlotManager& MachineTest::slots() { return Found(game::SlotManager::instance.get(), "the spin controller"); }
game::LineManager& MachineTest::lines() { return Found(game::LineManager::instance.get(), "the line set"); }
game::ColumnManager& MachineTest::columns() { return Found(game::ColumnManager::instance.get(), "the reel set"); }
game::GameOperations& MachineTest::operations() {
    return Found(game::GameOperations::instance.get(), "the scatter step");
}
game::PayTable& MachineTest::payTable() { return Found(game::PayTable::instance.get(), "the pay table"); }
game::GUIManager& MachineTest::hud() { return Found(game::GUIManager::instance.get(), "the HUD"); }
game::LineAnimationScript& MachineTest::animation() {
    return Found(game::LineAnimationScript::instance.get(), "the line animation");
}
game::Rank& MachineTest::rank() { return Found(world.FindObjectOfType<game::Rank>(), "the rank"); }
// A negative index turns into a huge size_t, so at() throws for it just as it does for an index
// past the end.
game::LineItem& MachineTest::line(int i) { return *lines().lineItemScripts.at(static_cast<size_t>(i)); }

void MachineTest::Frames(int n) {
    for (int i = 0; i < n; ++i) {
        harness.Frames(1);
        // While there is no HUD yet, the frame still runs and only the sampling is skipped.
        if (!game::GUIManager::instance || !game::GUIManager::instance->perLineWinText) continue;
        const std::string& info = game::GUIManager::instance->perLineWinText->text;
        // Compares with the last entry only, so a text that comes back is logged again: A, A, B, A
        // gives A, B, A.
        if (infoLog.empty() || infoLog.back() != info) infoLog.push_back(info);
    }
}

void MachineTest::Press(const std::string& name) { EXPECT_TRUE(harness.Press(name)) << "could not press " << name; }

bool MachineTest::ControlEnabled(const std::string& name) const {
    return Found(harness.Object(name).GetComponent<platform::BoxCollider>(), name + "'s pick area").enabled();
}

int MachineTest::Played(platform::Ref<platform::AudioSource> game::SoundFxManager::*slot) const {
    return (Found(game::SoundFxManager::instance.get(), "the sound registry").*slot)->playCount();
}

// The HUD's step and the controller's bet are separate fields. Both are written here, since
// setting the index alone would leave the controller on its former bet.
void MachineTest::SelectBetStep(int index) {
    hud().betAmmountIndex = index;
    slots().betPerLineAmount = hud().betAmmountArray.at(static_cast<size_t>(index));
}

bool MachineTest::controlsEnabled() const { return harness.ControlsEnabled(); }

// Each string needs five letters. The strings are indexed row first, while GetSlotItemAt takes the
// reel first.
void MachineTest::SetWindow(const std::array<std::string, 3>& rows) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) columns().GetSlotItemAt(c, r)->ShowSymbol(SymbolIndex(rows[r][c]));
}

// Touches no scene, so it can be called before BuildMachine.
game::ColumnManager::Window MachineTest::Window(const std::array<std::string, 3>& rows) {
    game::ColumnManager::Window w{};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) w[r][c] = SymbolIndex(rows[r][c]);
    return w;
}

std::array<std::string, 3> MachineTest::ShownWindow() {
    std::array<std::string, 3> rows;
    // The position in this string must match SymbolIndex: 'I' is at 8, then W, S and Z at 9, 10
    // and 11. A symbol added there needs its letter here too.
    const char letters[] = "ABCDEFGHIWSZ";
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) rows[r] += letters[columns().GetSlotItemAt(c, r)->animationIndex];
    return rows;
}

std::vector<std::string> MachineTest::ShownPopups() const {
    std::vector<std::string> shown;
    for (const auto& name : PopupNames())
        if (world.Find(name)) shown.push_back(name);
    return shown;
}

// Relies on the exact log text, so rewording that message would make the count 0.
int MachineTest::SpinRequests() {
    int n = 0;
    for (const auto& line : platform::Log::All()) n += line.text == "Spin Button Clicked";
    return n;
}

}  // namespace testing_support
