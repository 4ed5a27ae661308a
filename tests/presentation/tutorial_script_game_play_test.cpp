#include "presentation/tutorial_script_game_play.h"

#include <gtest/gtest.h>

#include "platform/prefs/prefs_store.h"
#include "platform/ui/text.h"
#include "presentation/pay_table_popup_script.h"
#include "support/machine_fixture.h"

namespace presentation_test {
namespace {

using game::TutorialScriptGamePlay;
using platform::GameObject;
using platform::Vector3;

/// A machine entered for the first time: the tutorial has not been completed.
class FirstVisitTest : public testing_support::MachineTest {
protected:
    void SetUp() override {
        world.prefs().SetInt("Instruction Shown Game Play", 0);
        BuildMachine();
    }
};

class TutorialTest : public FirstVisitTest {
protected:
    /// The game's instructions, in the order the tutorial shows them.
    const std::vector<std::string>& steps = data().instructionText;

    void SetUp() override {
        ASSERT_EQ(steps.size(), 5u) << "one instruction before the line, bet, pay-table and spin steps";
        FirstVisitTest::SetUp();
    }

    TutorialScriptGamePlay& Tutorial() { return *TutorialScriptGamePlay::instance; }
    /// A tap on the tutorial as a player makes it; false when it does not reach the tutorial.
    bool Tap() { return harness.Press("Tutorial"); }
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
    int Completed() { return world.prefs().GetInt("Instruction Shown Game Play", 0); }
};

TEST_F(TutorialTest, AFullRunStepsThroughEveryInstructionAndTheViewerOnce) {
    Frames(1);
    ASSERT_TRUE(TutorialScriptGamePlay::instance);
    platform::Ref<GameObject> tutorial = Tutorial().gameObject();
    GameObject* payTableButton = &harness.Object("PayTable Button");
    EXPECT_EQ(Tutorial().payTableGo.get(), payTableButton);
    EXPECT_EQ(Tutorial().infoText->text, steps[0]);
    EXPECT_EQ(ShownArrow(), nullptr);

    EXPECT_TRUE(Tap());  // too early: taps count from 2 s after the tutorial appears
    EXPECT_EQ(Tutorial().instructionIndex, 0);
    RunFor(2.0);
    EXPECT_EQ(tutorial->transform()->position(), (Vector3{50, 0, -3}));

    const int sounds = Played(&game::SoundFxManager::instructionChageSound);
    EXPECT_TRUE(Tap());
    EXPECT_EQ(Tutorial().infoText->text, steps[1]);
    EXPECT_EQ(ShownArrow(), Tutorial().lineArrow.get());
    EXPECT_EQ(Played(&game::SoundFxManager::instructionChageSound), sounds + 1);
    EXPECT_TRUE(Tap());  // a second tap within 2 s is ignored
    EXPECT_EQ(Tutorial().instructionIndex, 1);

    RunFor(2.0);
    EXPECT_TRUE(Tap());
    EXPECT_EQ(Tutorial().infoText->text, steps[2]);
    EXPECT_EQ(ShownArrow(), Tutorial().betAmountArrow.get());

    RunFor(2.0);
    EXPECT_TRUE(Tap());
    EXPECT_EQ(Tutorial().infoText->text, steps[3]);
    EXPECT_EQ(ShownArrow(), Tutorial().payTableArrow.get());
    EXPECT_FLOAT_EQ(payTableButton->transform()->localPosition().z, -3.0f);
    RunFor(2.0);
    EXPECT_FALSE(Tap());  // the tutorial takes no taps now: the player must open the pay table
    EXPECT_EQ(Tutorial().instructionIndex, 3);

    PressAndWait("PayTable Button");
    EXPECT_TRUE(game::PayTablePopupScript::instance);
    EXPECT_FALSE(Tutorial().infoText->gameObject()->activeSelf());
    EXPECT_FALSE(Tutorial().stripGo->activeSelf());
    EXPECT_EQ(ShownArrow(), nullptr);
    EXPECT_FLOAT_EQ(payTableButton->transform()->localPosition().z, 0.0f);

    RunFor(1.0);
    platform::Ref<game::PayTablePopupScript> viewer = game::PayTablePopupScript::instance;
    PressAndWait("PayTable Close Button");
    EXPECT_TRUE(Tutorial().infoText->gameObject()->activeSelf());
    EXPECT_TRUE(Tutorial().stripGo->activeSelf());
    EXPECT_EQ(Tutorial().infoText->text, steps[4]);
    EXPECT_EQ(ShownArrow(), Tutorial().spinArrow.get());
    // A second press on the sliding viewer's close control does not skip a step.
    viewer->CloseButtonClicked();
    EXPECT_EQ(Tutorial().instructionIndex, 4);

    RunFor(2.0);
    EXPECT_EQ(Completed(), 0);
    EXPECT_TRUE(Tap());
    EXPECT_EQ(Completed(), 1);
    EXPECT_FALSE(tutorial);
}

TEST_F(TutorialTest, OpeningThePayTableEarlySkipsTheStepThatWasShowing) {
    RunFor(2.1);
    EXPECT_TRUE(Tap());
    ASSERT_EQ(Tutorial().instructionIndex, 1);
    PressAndWait("PayTable Button");
    EXPECT_FALSE(Tutorial().infoText->gameObject()->activeSelf());
    RunFor(1.0);
    PressAndWait("PayTable Close Button");
    EXPECT_TRUE(Tutorial().infoText->gameObject()->activeSelf());
    EXPECT_EQ(Tutorial().instructionIndex, 2);
    EXPECT_EQ(Tutorial().infoText->text, steps[2]);
}

class OneInstructionTutorialTest : public FirstVisitTest {
protected:
    // The game's tutorial has several steps; the edge case of a single one is set up here.
    void SetUp() override {
        data().instructionText = {"Tap to play"};
        FirstVisitTest::SetUp();
    }
};

TEST_F(OneInstructionTutorialTest, TheFirstAcceptedTapCompletesIt) {
    RunFor(2.1);
    platform::Ref<GameObject> tutorial = TutorialScriptGamePlay::instance->gameObject();
    EXPECT_TRUE(harness.Press("Tutorial"));
    EXPECT_EQ(world.prefs().GetInt("Instruction Shown Game Play", 0), 1);
    EXPECT_FALSE(tutorial);
}

class CompletedTutorialTest : public testing_support::MachineTest {
protected:
    void SetUp() override { BuildMachine(); }
};

TEST_F(CompletedTutorialTest, NoTutorialOnceItHasBeenCompleted) {
    Frames(2);
    EXPECT_FALSE(TutorialScriptGamePlay::instance);
    // The search includes inactive objects, so a tutorial that was merely hidden would fail here.
    EXPECT_EQ(world.FindIncludingInactive("Tutorial"), nullptr);
}

}  // namespace
}  // namespace presentation_test
