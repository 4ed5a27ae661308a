/*
 * Walks the first-time tutorial as a player would, by taps and by the pay table button. Each
 * accepted tap moves instructionIndex on by one, changing the text and the arrow, and taps are
 * ignored for 2 s after each step. The pay table step is the exception: only opening and closing
 * the viewer gets past it. The tap on the last instruction stores a preference and destroys the
 * tutorial.
 */
#include "presentation/tutorial_script_game_play.h"

#include <gtest/gtest.h>

#include "machine_fixture.h"
#include "presentation/pay_table_popup_script.h"

namespace presentation_test {
namespace {

using game::TutorialScriptGamePlay;

class TutorialTest : public MachineFixture {
protected:
    // Filled in the constructor, which GoogleTest runs before SetUp. The order matters, as the
    // tests tie index 1 to the line arrow, 2 to the bet arrow, 3 to the pay table and 4 to spin.
    TutorialTest() { tutorialInstructions = {"Welcome", "Choose lines", "Choose a bet", "See the pays", "Spin!"}; }

    TutorialScriptGamePlay& Tutorial() { return *TutorialScriptGamePlay::instance; }
    // The extra frame lets the press be handled before a test reads the result.
    void Tap() {
        Press("Tutorial");
        Frames(1);
    }
    /// The one arrow showing, or null when none shows.
    GameObject* ShownArrow() {
        GameObject* shown = nullptr;
        for (const auto& arrow : Tutorial().arrows)
            if (arrow->activeSelf()) {
                EXPECT_EQ(shown, nullptr) << "two arrows at once";
                shown = arrow.get();
            }
        return shown;
    }
    // Reads 0 until the tutorial has been completed, then 1.
    int Key() { return world.prefs().GetInt("Instruction Shown Game Play", 0); }
};

TEST_F(TutorialTest, AFullRunStepsThroughEveryInstructionAndTheViewerOnce) {
    Frames(1);
    ASSERT_TRUE(TutorialScriptGamePlay::instance);
    // Held as a Ref so the last line can see that the tutorial was destroyed.
    platform::Ref<GameObject> tutorial = Tutorial().gameObject();
    GameObject* payTableButton = controls["PayTable Button"];
    EXPECT_EQ(Tutorial().payTableGo.get(), payTableButton);
    EXPECT_EQ(Tutorial().infoText->text, "Welcome");
    EXPECT_EQ(ShownArrow(), nullptr);

    Tap();  // too early: taps count from 2 s after the tutorial appears
    EXPECT_EQ(Tutorial().instructionIndex, 0);
    RunFor(2.0);
    EXPECT_EQ(tutorial->transform()->position(), (Vector3{50, 0, -3}));

    const int sounds = Played(&game::SoundFxManager::instructionChageSound);
    Tap();
    EXPECT_EQ(Tutorial().infoText->text, "Choose lines");
    EXPECT_EQ(ShownArrow(), Tutorial().lineArrow.get());
    EXPECT_EQ(Played(&game::SoundFxManager::instructionChageSound), sounds + 1);
    Tap();  // a second tap within 2 s is ignored
    EXPECT_EQ(Tutorial().instructionIndex, 1);

    RunFor(2.0);
    Tap();
    EXPECT_EQ(Tutorial().infoText->text, "Choose a bet");
    EXPECT_EQ(ShownArrow(), Tutorial().betAmountArrow.get());

    RunFor(2.0);
    Tap();
    EXPECT_EQ(Tutorial().infoText->text, "See the pays");
    EXPECT_EQ(ShownArrow(), Tutorial().payTableArrow.get());
    // The button is brought forward to z -3 for this step only, and is back at 0 once the viewer
    // opens.
    EXPECT_FLOAT_EQ(payTableButton->transform()->localPosition().z, -3.0f);
    RunFor(2.0);
    Tap();  // the tutorial takes no taps now: the player must open the pay table
    EXPECT_EQ(Tutorial().instructionIndex, 3);

    PressAndWait("PayTable Button");
    EXPECT_TRUE(game::PayTablePopupScript::instance);
    EXPECT_FALSE(Tutorial().infoText->gameObject()->activeSelf());
    EXPECT_FALSE(Tutorial().stripGo->activeSelf());
    EXPECT_EQ(ShownArrow(), nullptr);
    EXPECT_FLOAT_EQ(payTableButton->transform()->localPosition().z, 0.0f);

    RunFor(1.0);
    // Closing clears the instance, so the viewer is kept here for the second close call below.
    platform::Ref<game::PayTablePopupScript> viewer = game::PayTablePopupScript::instance;
    PressAndWait("PayTable Close Button");
    EXPECT_TRUE(Tutorial().infoText->gameObject()->activeSelf());
    EXPECT_TRUE(Tutorial().stripGo->activeSelf());
    // Closing the viewer is what moves the index from 3 to 4.
    EXPECT_EQ(Tutorial().infoText->text, "Spin!");
    EXPECT_EQ(ShownArrow(), Tutorial().spinArrow.get());
    // A second press on the sliding viewer's close control does not skip a step.
    viewer->CloseButtonClicked();
    EXPECT_EQ(Tutorial().instructionIndex, 4);

    RunFor(2.0);
    // Showing the last instruction is not enough; the preference changes only with the tap that
    // dismisses it.
    EXPECT_EQ(Key(), 0);
    Tap();
    EXPECT_EQ(Key(), 1);
    EXPECT_FALSE(tutorial);
}

// Closing the viewer advances from whichever step was showing: opened at index 1, the tutorial
// comes back at index 2, not at the step after the pay table.
TEST_F(TutorialTest, OpeningThePayTableEarlySkipsTheStepThatWasShowing) {
    RunFor(2.1);
    Tap();
    ASSERT_EQ(Tutorial().instructionIndex, 1);
    PressAndWait("PayTable Button");
    EXPECT_FALSE(Tutorial().infoText->gameObject()->activeSelf());
    RunFor(1.0);
    PressAndWait("PayTable Close Button");
    EXPECT_TRUE(Tutorial().infoText->gameObject()->activeSelf());
    EXPECT_EQ(Tutorial().instructionIndex, 2);
    EXPECT_EQ(Tutorial().infoText->text, "Choose a bet");
}

class OneInstructionTutorialTest : public MachineFixture {
protected:
    OneInstructionTutorialTest() { tutorialInstructions = {"Tap to play"}; }
};

// With a single instruction the first is also the last, so one tap past the 2 s wait both stores
// the preference and destroys the tutorial.
TEST_F(OneInstructionTutorialTest, TheFirstAcceptedTapCompletesIt) {
    RunFor(2.1);
    platform::Ref<GameObject> tutorial = TutorialScriptGamePlay::instance->gameObject();
    Press("Tutorial");
    Frames(1);
    EXPECT_EQ(world.prefs().GetInt("Instruction Shown Game Play", 0), 1);
    EXPECT_FALSE(tutorial);
}

class CompletedTutorialTest : public MachineFixture {};

TEST_F(CompletedTutorialTest, NoTutorialOnceItHasBeenCompleted) {
    Frames(2);
    EXPECT_FALSE(TutorialScriptGamePlay::instance);
    // The search includes inactive objects, so a tutorial that was merely hidden would fail here.
    EXPECT_EQ(world.FindIncludingInactive("Tutorial"), nullptr);
}

}  // namespace
}  // namespace presentation_test
