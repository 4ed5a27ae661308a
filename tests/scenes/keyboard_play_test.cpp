// Playing by keys as a player does: Tab through the lobby and its dialogs,
// Tab to SPIN and Enter in a machine, and the treasure pick and the
// treasure wheel played to the end by keys, paying what the presses pay.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/format_thousands.h"
#include "core/game.h"
#include "forced_windows.h"
#include "lobby/lobby_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/keyboard_focus.h"
#include "slots/slot_manager.h"
#include "support/scene_harness.h"

namespace {

using game::Themes;
using platform::KeyCode;
using testing_support::SceneHarness;

std::string Focused(platform::World& world) {
    platform::BoxCollider* c = world.focus().focused();
    return c ? c->gameObject()->name() : std::string();
}

bool Under(platform::World& world, const std::string& root) {
    platform::BoxCollider* c = world.focus().focused();
    for (platform::GameObject* g = c ? c->gameObject() : nullptr; g; g = g->parentObject())
        if (g->name() == root) return true;
    return false;
}

/// Tabs until the named control has the focus; false when a whole round of Tabs does not reach it.
bool TabTo(SceneHarness& h, const std::string& name) {
    for (int i = 0; i < 40; ++i) {
        if (Focused(h.world) == name && h.world.focus().markerShown()) return true;
        h.Key(KeyCode::Tab);
    }
    return false;
}

class LobbyKeys : public testing_support::LobbyTest {};

TEST_F(LobbyKeys, TabGoesRoundTheLobbyInReadingOrderAndShiftTabGoesBack) {
    OpenLobby();
    h.Run(0.5);
    EXPECT_EQ(Focused(world), "") << "the focus is hidden until the first Tab";
    const std::vector<platform::BoxCollider*> controls = world.focus().Controls();
    ASSERT_GE(controls.size(), 10u);
    // The top bar comes first, the bottom bar last; one round of Tabs meets every control once.
    std::vector<std::string> round;
    for (size_t i = 0; i < controls.size(); ++i) {
        h.Key(KeyCode::Tab);
        EXPECT_TRUE(world.focus().markerShown());
        round.push_back(Focused(world));
    }
    EXPECT_EQ(round.front(), "Avatar Button");
    EXPECT_EQ(round.back(), "Account Button");
    for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(round[i], controls[i]->gameObject()->name());
    h.Key(KeyCode::Tab);
    EXPECT_EQ(Focused(world), round.front()) << "Tab goes round";
    h.Key(KeyCode::Tab, true);
    EXPECT_EQ(Focused(world), round.back()) << "Shift+Tab goes back";
    // A pointer press hides the focus; Enter then is no press of it.
    Tap("Page2 Button");
    EXPECT_EQ(Focused(world), "");
    EXPECT_FALSE(world.focus().markerShown());
}

TEST_F(LobbyKeys, InADialogTheFocusStaysInItAndEnterPressesTheFocusedControl) {
    OpenLobby();
    h.Run(0.5);
    ASSERT_TRUE(TabTo(h, "Settings Button"));
    h.Key(KeyCode::Return);
    h.Run(0.5);
    ASSERT_TRUE(h.Active("Settings Panel"));
    EXPECT_EQ(Focused(world), "") << "the dialog is entered by Tab";
    // Twice round: never a control under the dialog.
    std::vector<std::string> seen;
    for (int i = 0; i < 20; ++i) {
        h.Key(KeyCode::Tab, i % 3 == 2);
        EXPECT_TRUE(Under(world, "Settings Panel")) << Focused(world);
        seen.push_back(Focused(world));
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), "Options Tab"), seen.end());
    // Enter presses the focused control, once, as the pointer would.
    ASSERT_TRUE(TabTo(h, "Options Tab"));
    h.Key(KeyCode::Return);
    h.Run(0.3);
    EXPECT_TRUE(h.Active("Options Page"));
    // Closing the dialog gives the focus back to the control that opened it.
    ASSERT_TRUE(TabTo(h, "Settings Close Button"));
    h.Key(KeyCode::Return);
    h.Run(0.5);
    EXPECT_FALSE(h.Active("Settings Panel"));
    EXPECT_EQ(Focused(world), "Settings Button");
    EXPECT_TRUE(world.focus().markerShown());
}

TEST(MachineKeys, TabReachesSpinAndEnterSpinsOnceAtTheStakeShown) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Egypt);
    ASSERT_TRUE(TabTo(h, "LinePlus Button"));
    h.Key(KeyCode::Return);
    h.Run(0.3);
    const int lines = game::SlotManager::instance->noOfLinesSelected;
    ASSERT_TRUE(TabTo(h, "Spin Button"));
    const int32_t before = game::Game::noOfCoinsLeft;
    const int32_t stake = game::SlotManager::instance->totalBetAmount;
    h.Force(testing_support::kLosing);
    h.Key(KeyCode::Return);
    h.Run(0.3);
    EXPECT_TRUE(game::SlotManager::instance->isSpinning);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before - stake) << "one spin, charged once";
    EXPECT_EQ(game::SlotManager::instance->noOfLinesSelected, lines);
    h.Run(0.7);
    EXPECT_TRUE(game::SlotManager::instance->isSpinning) << "Enter was not taken as a second press (a quick stop)";
    ASSERT_TRUE(h.SettleSpin());
    EXPECT_EQ(game::Game::noOfCoinsLeft, before - stake);
    // The HUD's controls come back, SPIN still focused.
    EXPECT_EQ(Focused(h.world), "Spin Button");
    EXPECT_TRUE(h.world.focus().markerShown());
}

TEST(MachineKeys, SpaceSpinsWhereverTheFocusIsAndAnOpenPanelKeepsItUnderneath) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Zombie);
    ASSERT_TRUE(TabTo(h, "LinePlus Button"));
    const int lines = game::SlotManager::instance->noOfLinesSelected;
    h.Force(testing_support::kLosing);
    h.Key(KeyCode::Space);
    h.Run(0.3);
    EXPECT_TRUE(game::SlotManager::instance->isSpinning);
    EXPECT_EQ(game::SlotManager::instance->noOfLinesSelected, lines);
    ASSERT_TRUE(h.SettleSpin());
    // The pay table covers the HUD: no HUD control takes the focus while it is open.
    h.Key(KeyCode::P);
    h.Run(0.6);
    const std::vector<std::string> hud = {"Back Button", "PayTable Button", "Session Button", "Autospin Button",
                                          "LineMinus Button", "LinePlus Button", "MaxLine Button", "BetMinus Button",
                                          "BetPlus Button", "Spin Button"};
    int focusedSomething = 0;
    for (int i = 0; i < 12; ++i) {
        h.Key(KeyCode::Tab);
        const std::string name = Focused(h.world);
        focusedSomething += !name.empty();
        EXPECT_EQ(std::find(hud.begin(), hud.end(), name), hud.end()) << name;
    }
    EXPECT_GT(focusedSomething, 0) << "the pay table's own controls take the focus";
}

TEST(MachineKeys, TheFirstPlayTutorialTakesTheFocusAndEnterStepsOn) {
    SceneHarness::Options options;
    options.tutorialDone = false;
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Retro);
    h.Run(2);
    const std::string first = h.Text("Tutorial Text");
    ASSERT_TRUE(TabTo(h, "Tutorial"));
    h.Key(KeyCode::Return);
    h.Run(0.1);
    EXPECT_NE(h.Text("Tutorial Text"), first);
    EXPECT_FALSE(game::SlotManager::instance->isSpinning) << "Enter went to the tutorial, not to SPIN";
}

// ---- the treasure panels by keys ----------------------------------------------------------

/// Every win opens the wheel (or the pick); every wheel spin and every chest wins.
std::shared_ptr<scenes::GameData> PanelData(bool wheel) {
    auto data = std::make_shared<scenes::GameData>(*scenes::GameData::Default());
    data->machine.minForWheel = 1;
    data->machine.minForTeasure = wheel ? 1 << 30 : 1;
    data->wheel.slices = {{1.0f, 2}};
    data->treasure.rewards.assign(static_cast<size_t>(data->treasure.chests), {1.0f, 3});
    return data;
}

/// Plays the spin onto five of symbol 0 (a win) and runs until its panel has slid in.
void SpinToPanel(SceneHarness& h, const std::string& canvas) {
    h.Force(testing_support::kFiveOfSymbol0);
    ASSERT_TRUE(h.Press("Spin Button"));
    for (int i = 0; i < 60 * 20 && !h.Active(canvas); ++i) h.Frames(1);
    ASSERT_TRUE(h.Active(canvas));
    h.Run(0.5);
}

struct Played {
    int32_t balance;
    std::string win;
};

/// One game of a panel, the same frames in both ways of playing it: each step
/// is a press (pointer) or a key, then a wait.
struct Step {
    const char* control;
    KeyCode key;
    double wait;
};
Played PlayPanel(bool wheel, const std::vector<Step>& steps, bool byKeys) {
    SceneHarness::Options options;
    options.seed = 7;
    options.data = PanelData(wheel);
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Vegas);
    SpinToPanel(h, wheel ? "Wheel Canvas" : "Treasure Canvas");
    for (const Step& s : steps) {
        if (byKeys)
            h.Key(s.key);
        else
            EXPECT_TRUE(h.Press(s.control)) << s.control;
        h.Run(s.wait);
    }
    EXPECT_FALSE(h.Active(wheel ? "Wheel Canvas" : "Treasure Canvas")) << "the panel closed";
    EXPECT_TRUE(h.ControlsEnabled());
    return {game::Game::noOfCoinsLeft, h.Text("Wining Amount Text")};
}

struct PanelCase {
    const char* name;
    bool wheel;
    std::vector<Step> steps;
};

class PanelKeys : public ::testing::TestWithParam<PanelCase> {};

TEST_P(PanelKeys, PlayedToTheEndByKeysPaysWhatThePressesPay) {
    const PanelCase& c = GetParam();
    const Played pressed = PlayPanel(c.wheel, c.steps, false);
    const Played keyed = PlayPanel(c.wheel, c.steps, true);
    EXPECT_EQ(keyed.balance, pressed.balance);
    EXPECT_EQ(keyed.win, pressed.win);
    EXPECT_NE(pressed.win, "0");
}

INSTANTIATE_TEST_SUITE_P(
    Panels, PanelKeys,
    ::testing::Values(
        // A chest by its number; the panel collects by itself 2 s later.
        PanelCase{"PickChestFive", false, {{"Chest 5", KeyCode::Digit5, 3.5}}},
        // Once a chest is open the close control waits for the panel's own collect.
        PanelCase{"PickThenClose", false,
                  {{"Chest 2", KeyCode::Digit2, 0.5}, {"Treasure Close Button", KeyCode::Space, 3}}},
        // The close control right away: the stake untouched.
        PanelCase{"CloseThePick", false, {{"Treasure Close Button", KeyCode::Escape, 1}}},
        // The wheel spun, then collected.
        PanelCase{"SpinThenCollect", true,
                  {{"Wheel Spin Button", KeyCode::Space, 8}, {"Wheel Collect Button", KeyCode::Return, 1}}},
        // The wheel collected before a spin.
        PanelCase{"CollectUnspun", true, {{"Wheel Collect Button", KeyCode::Escape, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelKeys, NoKeyActsWhileThePanelSlidesInOrTheWheelTurns) {
    SceneHarness::Options options;
    options.data = PanelData(true);
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Vegas);
    h.Force(testing_support::kFiveOfSymbol0);
    ASSERT_TRUE(h.Press("Spin Button"));
    for (int i = 0; i < 60 * 20 && !h.Active("Wheel Canvas"); ++i) h.Frames(1);
    ASSERT_TRUE(h.Active("Wheel Canvas"));
    const int32_t stake = game::SlotManager::instance->currentSpinWinningAmount;
    const int32_t before = game::Game::noOfCoinsLeft;
    h.Key(KeyCode::Escape);  // the panel is still sliding in
    h.Run(0.5);
    EXPECT_TRUE(h.Active("Wheel Canvas"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, before);
    h.Key(KeyCode::Space);  // spins
    h.Run(0.5);
    h.Key(KeyCode::Escape);  // the wheel turns: no collect
    h.Key(KeyCode::Space);
    h.Run(8);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before);
    EXPECT_EQ(h.Text("Wheel Collect Button Caption"), "COLLECT " + game::FormatThousands(4 * stake));
    h.Key(KeyCode::Return);
    h.Run(1);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + 4 * stake);
}

TEST(PanelKeys, TheFocusEntersAPanelByTabAndComesBackToSpinWhenItCloses) {
    SceneHarness::Options options;
    options.data = PanelData(true);
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Vegas);
    ASSERT_TRUE(TabTo(h, "Spin Button"));
    h.Force(testing_support::kFiveOfSymbol0);
    h.Key(KeyCode::Return);
    for (int i = 0; i < 60 * 20 && !h.Active("Wheel Canvas"); ++i) h.Frames(1);
    ASSERT_TRUE(h.Active("Wheel Canvas"));
    h.Run(0.5);
    EXPECT_FALSE(h.world.focus().markerShown()) << "SPIN lies under the panel";
    std::vector<std::string> round;
    for (int i = 0; i < 3; ++i) {
        h.Key(KeyCode::Tab);
        round.push_back(Focused(h.world));
    }
    EXPECT_EQ(round, (std::vector<std::string>{"Wheel Spin Button", "Wheel Collect Button", "Wheel Spin Button"}));
    const int32_t stake = game::SlotManager::instance->currentSpinWinningAmount;
    const int32_t before = game::Game::noOfCoinsLeft;
    h.Key(KeyCode::Return);  // the focused SPIN of the wheel
    h.Run(8);
    ASSERT_TRUE(TabTo(h, "Wheel Collect Button"));
    h.Key(KeyCode::Return);
    h.Run(1);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + 4 * stake);
    ASSERT_TRUE(h.ControlsEnabled());
    EXPECT_EQ(Focused(h.world), "Spin Button");
    EXPECT_TRUE(h.world.focus().markerShown());
}

TEST(PanelKeys, TwoClosesInQuickSuccessionPayOnceAndLeaveTheWinShown) {
    SceneHarness::Options options;
    options.data = PanelData(false);
    SceneHarness h(options);
    h.LoadGamePlay(Themes::Vegas);
    SpinToPanel(h, "Treasure Canvas");
    const int32_t stake = game::SlotManager::instance->currentSpinWinningAmount;
    const int32_t before = game::Game::noOfCoinsLeft;
    h.Key(KeyCode::Escape);
    h.Key(KeyCode::Return);  // the close control acts 0.1 s after its press: this press comes first
    h.Run(1);
    EXPECT_EQ(game::Game::noOfCoinsLeft, before + stake);
    EXPECT_EQ(h.Text("Wining Amount Text"), game::FormatThousands(stake));
    EXPECT_EQ(h.world.prefs().GetInt("LastWinAmm", 0), stake);
}

}  // namespace
