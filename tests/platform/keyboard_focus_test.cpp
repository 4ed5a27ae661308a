// The keyboard focus on a small screen of buttons: reading order, what it
// skips, what Enter and Space press, a dialog over the screen, and a control
// that goes away.
#include "platform/ui/keyboard_focus.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/input/input.h"
#include "platform/input/input_backend.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/button.h"
#include "platform/ui/camera.h"
#include "platform/ui/dialog.h"
#include "platform/ui/slider.h"
#include "support/scene_harness.h"

namespace {

using namespace platform;

// Each test lays out named controls in the world, runs a frame, sends keys, and then reads the
// outcome from Focused(), markerShown() and the press counts.
class KeyboardFocusTest : public ::testing::Test {
protected:
    testing_support::SceneHarness h;
    // This refers into h, so h must stay declared above it: members are initialised in the order
    // of declaration.
    World& world = h.world;
    std::map<std::string, int> presses;

    KeyboardFocusTest() {
        auto* cam = world.CreateGameObject("Camera");
        // The camera stands at z = -10, so of two boxes at the same place the one with the lower z
        // is nearer and takes the press.
        cam->transform()->SetPosition({0, 0, -10});
        cam->AddComponent<Camera>();
    }
    /// A 1.6 x 0.8 button whose presses are counted under its name.
    Button* AddButton(const std::string& name, Vector3 at, Transform* parent = nullptr) {
        GameObject* go = world.CreateGameObject(name, parent);
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->size = {1.6f, 0.8f, 0};
        auto* b = go->AddComponent<Button>();
        // The name is captured by value because the listener runs long after the caller's string
        // is gone.
        b->AddListener([this, name] { ++presses[name]; });
        return b;
    }
    void Key(KeyCode key, bool shift = false) { h.Key(key, shift); }
    std::string Focused() {
        // focused() is null before the first Tab and after a pointer press, so the pointer is
        // tested before the name is read.
        BoxCollider* c = world.focus().focused();
        return c ? c->gameObject()->name() : "";
    }
    // Notes the focus after each Tab, so the list starts with the control after the current one,
    // not with the current one itself.
    std::vector<std::string> Round(size_t n, bool back = false) {
        std::vector<std::string> out;
        for (size_t i = 0; i < n; ++i) {
            Key(KeyCode::Tab, back);
            out.push_back(Focused());
        }
        return out;
    }
};

TEST_F(KeyboardFocusTest, TabGoesInReadingOrderSkippingWhatAPressWouldNotReach) {
    // Rows from the top, each from the left; a middle a little lower is still the same row.
    AddButton("Right", {3, 2.1f, 0});
    AddButton("Left", {-3, 2, 0});
    AddButton("Middle", {0, 1.9f, 0});
    AddButton("Below", {-4, 0, 0});
    AddButton("Off", {-1, 0, 0})->interactable = false;
    AddButton("Covered", {1, 0, 0});
    GameObject* cover = world.CreateGameObject("Cover");  // in front of "Covered"
    // At z = -1 and 2 x 1 in size, the cover hides the whole 1.6 x 0.8 button behind it. It has a
    // collider but no Button, so it is no stop for Tab either.
    cover->transform()->SetPosition({1, 0, -1});
    cover->AddComponent<BoxCollider>()->size = {2, 1, 0};
    AddButton("Bottom", {0, -3, 0});
    world.Frame(world.fixedStep());

    EXPECT_EQ(Focused(), "") << "hidden until the first Tab";
    EXPECT_FALSE(world.focus().markerShown());
    // Sorting by height alone would start with Right (2.1), Left (2), Middle (1.9). Taken as one
    // row they go by x instead. Five controls can be reached, so the sixth Tab comes round to
    // Left.
    EXPECT_EQ(Round(6), (std::vector<std::string>{"Left", "Middle", "Right", "Below", "Bottom", "Left"}));
    EXPECT_TRUE(world.focus().markerShown());
    // The round above ended on Left, the first control, so one step back wraps to the last.
    EXPECT_EQ(Round(2, true), (std::vector<std::string>{"Bottom", "Below"}));
}

TEST_F(KeyboardFocusTest, EnterPressesTheFocusedControlOnceAndOtherwiseGoesToTheGame) {
    AddButton("A", {-2, 0, 0});
    Button* b = AddButton("B", {2, 0, 0});
    world.Frame(world.fixedStep());
    Key(KeyCode::Return);
    EXPECT_TRUE(presses.empty()) << "no focus shown: Enter is the game's";
    // Not pressing a button is only half the rule: the key must also still be readable by the game
    // after the frame.
    EXPECT_TRUE(world.input().GetKeyDown(KeyCode::Return));
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "B");
    Key(KeyCode::Return);
    EXPECT_EQ(presses["B"], 1);
    EXPECT_FALSE(world.input().GetKeyDown(KeyCode::Return)) << "the press took the key";
    // Space presses it too, unless a component gives Space a meaning of its own.
    Key(KeyCode::Space);
    EXPECT_EQ(presses["B"], 2);
    GameObject* owner = world.CreateGameObject("Space Owner");
    // The claim on Space counts only while the owner's object is active. Below, the press count
    // stays at 2 while it is active and goes to 3 once it is switched off.
    world.focus().LeaveSpaceTo(owner->AddComponent<Component>());
    Key(KeyCode::Space);
    EXPECT_EQ(presses["B"], 2);
    EXPECT_TRUE(world.input().GetKeyDown(KeyCode::Space));
    owner->SetActive(false);
    Key(KeyCode::Space);
    EXPECT_EQ(presses["B"], 3);
    // A control turned off keeps the focus without the marker and takes no press.
    b->interactable = false;
    // The focus takes up the changed flag during a frame, so one runs before the marker is
    // checked.
    world.Frame(world.fixedStep());
    EXPECT_FALSE(world.focus().markerShown());
    Key(KeyCode::Return);
    EXPECT_EQ(presses["B"], 3);
    b->interactable = true;
    world.Frame(world.fixedStep());
    EXPECT_TRUE(world.focus().markerShown());
    // A held the focus after the first Tab, which shows that passing over a control does not press
    // it.
    EXPECT_EQ(presses["A"], 0);
}

TEST_F(KeyboardFocusTest, ADialogKeepsTheFocusUntilItClosesAndThenGivesItBack) {
    AddButton("Open", {-3, 3, 0});
    AddButton("Other", {3, 3, 0});
    world.Frame(world.fixedStep());
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Other");

    GameObject* dialog = world.CreateGameObject("Dialog");
    dialog->transform()->SetPosition({0, 0, -2});
    dialog->AddComponent<Dialog>();
    GameObject* blocker = world.CreateGameObject("Blocker", dialog->transform());
    blocker->AddComponent<BoxCollider>()->size = {40, 40, 0};
    // Half a unit behind the dialog puts the blocker at z = -1.5: in front of the screen's buttons
    // at 0, but behind Yes and No at -2, which must stay reachable.
    blocker->transform()->SetLocalPosition({0, 0, 0.5f});
    AddButton("Yes", {-1, 0, -2}, dialog->transform());
    AddButton("No", {1, 0, -2}, dialog->transform());
    world.Frame(world.fixedStep());
    EXPECT_EQ(Focused(), "") << "a dialog that opens is entered by Tab";
    // The third Tab returns to Yes, so the round stays inside the dialog and does not go on to
    // Open or Other.
    EXPECT_EQ(Round(3), (std::vector<std::string>{"Yes", "No", "Yes"}));
    dialog->SetActive(false);
    world.Frame(world.fixedStep());
    // The focus comes back without another Tab, to the control that held it before the dialog
    // opened.
    EXPECT_EQ(Focused(), "Other");
    EXPECT_TRUE(world.focus().markerShown());
}

TEST_F(KeyboardFocusTest, AControlThatGoesAwayTakesTheMarkerAndTabGoesOnFromItsPlace) {
    AddButton("First", {-4, 0, 0});
    Button* gone = AddButton("Second", {-1, 0, 0});
    AddButton("Third", {2, 0, 0});
    world.Frame(world.fixedStep());
    Key(KeyCode::Tab);
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Second");
    gone->gameObject()->SetActive(false);
    world.Frame(world.fixedStep());
    EXPECT_FALSE(world.focus().markerShown());
    Key(KeyCode::Return);
    EXPECT_EQ(presses["Second"], 0);
    // The lost control stood at x = -1, so the next one in order is Third at x = 2. Starting the
    // round over would have given First.
    Key(KeyCode::Tab);
    EXPECT_EQ(Focused(), "Third");
    // A pointer press hides the focus.
    float x = 0, y = 0;
    ASSERT_TRUE(world.WorldToScreen({-4, 0, 0}, x, y));
    // The cast is unchecked and relies on the harness running the world on HeadlessInput.
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    // Down and up are both queued before the frame, so a single frame sees the complete press.
    input.Push({InputEvent::Type::PointerDown, x, y});
    input.Push({InputEvent::Type::PointerUp, x, y});
    world.Frame(world.fixedStep());
    EXPECT_EQ(presses["First"], 1);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(world.focus().markerShown());
}

TEST_F(KeyboardFocusTest, AFocusedSliderTakesTheArrowsAndIsNotSetByEnter) {
    GameObject* go = world.CreateGameObject("Volume");
    go->AddComponent<BoxCollider>()->size = {2, 0.4f, 0};
    auto* slider = go->AddComponent<Slider>();
    // An arrow moves the value by a tenth even with 100 steps, as the move from 0.5 to 0.6 below
    // shows.
    slider->steps = 100;
    slider->SetValue(0.5f);
    world.Frame(world.fixedStep());
    Key(KeyCode::LeftArrow);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f) << "no focus shown: the arrows are the game's";
    EXPECT_TRUE(world.input().GetKeyDown(KeyCode::LeftArrow));
    Key(KeyCode::Tab);
    ASSERT_EQ(Focused(), "Volume");
    Key(KeyCode::RightArrow);
    EXPECT_NEAR(slider->value(), 0.6f, 1e-6);
    EXPECT_FALSE(world.input().GetKeyDown(KeyCode::RightArrow)) << "the slider took the key";
    // Minus acts as the left arrow does: three steps down from 0.6 give 0.3. That is away from the
    // middle, so a press setting one half would show in the next check.
    for (KeyCode key : {KeyCode::LeftArrow, KeyCode::Minus, KeyCode::Minus}) Key(key);
    EXPECT_NEAR(slider->value(), 0.3f, 1e-6);
    for (KeyCode key : {KeyCode::Return, KeyCode::Space}) Key(key);
    EXPECT_NEAR(slider->value(), 0.3f, 1e-6) << "a press at its middle would have set one half";
    // Seven steps lead from 0.3 to the top. The other five must leave the value at 1 and not run
    // past it.
    for (int i = 0; i < 12; ++i) Key(KeyCode::Plus);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
    slider->interactable = false;
    world.Frame(world.fixedStep());
    Key(KeyCode::Minus);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

}  // namespace
