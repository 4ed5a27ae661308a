/*
 * Drives the controls of the game screen with simulated presses and keys and checks the numbers,
 * texts, line graphics, sounds and game state that follow. A test writes its starting state
 * straight into the machine's fields, presses a control, lets frames run and reads the results
 * back. The bet and its total change with the press, but the total on display rolls toward its new
 * value, so tests that read that text first run about 1.1 s. Several tests loop over cases on one
 * machine, and each round sets again the state it depends on.
 */
#include "presentation/gui_manager.h"

#include <gtest/gtest.h>

#include "core/format_thousands.h"
#include "core/game.h"
#include "lobby/ui_manager_script.h"
#include "platform/prefs/prefs_store.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "presentation/pay_table_popup_script.h"
#include "presentation/scroll_text_script.h"
#include "slots/game_operations.h"
#include "slots/line_item.h"
#include "slots/line_manager.h"
#include "slots/slot_manager.h"
#include "support/machine_fixture.h"

namespace presentation_test {
namespace {

using game::Game;
using game::GameState;
using game::SoundFxManager;

using platform::GameObject;

/// The HUD's controls, as the player finds them.
const char* const kHudControls[] = {"Spin Button",    "MaxLine Button",   "LinePlus Button", "LineMinus Button",
                                    "BetPlus Button", "BetMinus Button", "PayTable Button", "Back Button"};

class GUIManagerTest : public testing_support::MachineTest {
protected:
    void SetUp() override { BuildMachine(); }
};

// The opening total is 25 lines at 4, which is 100, and the first bet-up makes it 25 at 50, which
// is 1,250. That press goes to 50 and not to the 5 that follows 4 on the ladder, so it does not
// step on from the bet shown.
TEST_F(GUIManagerTest, FreshSceneShowsTheSelectionAndTheFirstBetUpSelectsFifty) {
    EXPECT_EQ(hud().enabledLineText->text, "25");
    EXPECT_EQ(hud().betAmountText->text, "4");
    EXPECT_EQ(hud().winingAmountText->text, "0");
    EXPECT_EQ(hud().totalCoinText->text, "50,000");
    EXPECT_EQ(hud().perLineWinText->text, "Playing 25 Lines ( Total Bet = 100 )");
    EXPECT_EQ(slots().totalBetAmount, 100);
    RunFor(1.1);
    EXPECT_EQ(hud().totalBetAmountText->text, "100");

    PressAndWait("BetPlus Button");
    EXPECT_EQ(hud().betAmountText->text, "50");
    EXPECT_EQ(slots().betPerLineAmount, 50);
    EXPECT_EQ(slots().totalBetAmount, 1250);
    EXPECT_EQ(hud().perLineWinText->text, "Playing 25 Lines ( Total Bet = 1,250 )");
    RunFor(1.1);
    EXPECT_EQ(hud().totalBetAmountText->text, "1,250");
    // Once the roll has ended, its script must be gone from the text object.
    EXPECT_EQ(hud().totalBetAmountText->gameObject()->GetComponent<game::ScrollTextScript>(), nullptr);
}

TEST_F(GUIManagerTest, PressesAtTheLimitsPlayTheirSoundAndChangeNoNumber) {
    // The lines and betStep fields describe the machine before the press, betStep being an index
    // into the bet ladder (6 is 25, 9 is 150). The expect fields describe it afterwards.
    struct Case {
        const char* control;
        int lines;
        int betStep;
        platform::Ref<platform::AudioSource> SoundFxManager::*sound;
        int expectLines;
        int expectBet;
    };
    const Case cases[] = {
        {"BetPlus Button", 10, 9, &SoundFxManager::buttonTapSound, 10, 150},
        {"BetMinus Button", 10, 0, &SoundFxManager::buttonTapSound, 10, 1},
        {"LinePlus Button", 25, 6, &SoundFxManager::buttonTapSound, 25, 25},
        {"LineMinus Button", 1, 6, &SoundFxManager::buttonTapSound, 1, 25},
        {"MaxLine Button", 25, 6, &SoundFxManager::MaxLineButtonSound, 25, 25},
        // One step inside the limits, for contrast.
        {"BetPlus Button", 10, 8, &SoundFxManager::buttonTapSound, 10, 150},
        {"LineMinus Button", 2, 6, &SoundFxManager::buttonTapSound, 1, 25},
        {"MaxLine Button", 3, 6, &SoundFxManager::MaxLineButtonSound, 25, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " from " + std::to_string(c.lines) + " lines, step " +
                     std::to_string(c.betStep));
        slots().noOfLinesSelected = c.lines;
        SelectBetStep(c.betStep);
        // The selection was written directly into the fields, so the total is recalculated here,
        // and its roll gets time to end before the press can start another.
        hud().CalculateTotalBetAmount();
        RunFor(1.1);
        // The cases share their sounds, so each round checks that the count rose by one.
        const int soundsBefore = Played(c.sound);
        PressAndWait(c.control);
        EXPECT_EQ(Played(c.sound), soundsBefore + 1);
        EXPECT_EQ(slots().noOfLinesSelected, c.expectLines);
        EXPECT_EQ(slots().betPerLineAmount, c.expectBet);
        RunFor(1.1);
        // The display is compared as formatted text: 10 lines at 150 must read "1,500".
        EXPECT_EQ(hud().totalBetAmountText->text, game::FormatThousands(c.expectLines * c.expectBet));
    }
}

TEST_F(GUIManagerTest, TheBetLadderWalksItsTenStepsUpAndDown) {
    const int ladder[] = {1, 2, 3, 4, 5, 10, 25, 50, 100, 150};
    // With two lines the total is twice the bet, so a total that merely copied the bet would be
    // noticed.
    slots().noOfLinesSelected = 2;
    SelectBetStep(0);
    // Nine presses climb from index 0 to 9, and the second loop takes nine more back down to 0.
    // Each round relies on the one before, so a press that skips or repeats a step upsets the
    // comparisons that follow it.
    for (int step = 1; step < 10; ++step) {
        PressAndWait("BetPlus Button");
        EXPECT_EQ(slots().betPerLineAmount, ladder[step]) << step;
        EXPECT_EQ(hud().betAmountText->text, std::to_string(ladder[step])) << step;
        EXPECT_EQ(slots().totalBetAmount, 2 * ladder[step]) << step;
    }
    for (int step = 8; step >= 0; --step) {
        PressAndWait("BetMinus Button");
        EXPECT_EQ(slots().betPerLineAmount, ladder[step]) << step;
        EXPECT_EQ(hud().betAmountText->text, std::to_string(ladder[step])) << step;
        EXPECT_EQ(slots().totalBetAmount, 2 * ladder[step]) << step;
    }
}

TEST_F(GUIManagerTest, MaxLinesShowsAllTwentyFiveLines) {
    slots().noOfLinesSelected = 3;
    // Every line is hidden first, so a graphic that shows afterwards was turned on by the press.
    for (const auto& line : lines().lineItemScripts) line->lineGfx->SetActive(false);
    PressAndWait("MaxLine Button");
    EXPECT_EQ(hud().enabledLineText->text, "25");
    for (int i = 0; i < 25; ++i) EXPECT_TRUE(line(i).lineGfx->activeSelf()) << "line " << i + 1;
    EXPECT_EQ(hud().perLineWinText->text, "Playing 25 Lines ( Total Bet = 100 )");
}

TEST_F(GUIManagerTest, LineDownAtOneLineHidesItsGraphicAndLineUpShowsTheSelection) {
    slots().noOfLinesSelected = 1;
    line(0).lineGfx->SetActive(true);
    PressAndWait("LineMinus Button");
    EXPECT_EQ(slots().noOfLinesSelected, 1);
    EXPECT_FALSE(line(0).lineGfx->activeSelf());

    PressAndWait("LinePlus Button");
    EXPECT_EQ(slots().noOfLinesSelected, 2);
    EXPECT_EQ(hud().enabledLineText->text, "2");
    EXPECT_TRUE(line(0).lineGfx->activeSelf());
    EXPECT_TRUE(line(1).lineGfx->activeSelf());
    EXPECT_FALSE(line(2).lineGfx->activeSelf());
    EXPECT_EQ(Game::currentGameState, GameState::isReady);
}

TEST_F(GUIManagerTest, BetAndPayTablePressesHideWinningLinesOnlyAfterASpin) {
    struct Case {
        const char* control;
        GameState before;
        bool linesStayShown;
        GameState after;
    };
    const Case cases[] = {
        {"BetPlus Button", GameState::isSpiningComplete, false, GameState::isReady},
        {"BetMinus Button", GameState::isSpiningComplete, false, GameState::isReady},
        {"PayTable Button", GameState::isSpiningComplete, false, GameState::isReady},
        {"BetPlus Button", GameState::none, true, GameState::none},
        {"PayTable Button", GameState::isReady, true, GameState::isReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + " in state " + std::to_string(static_cast<int>(c.before)));
        // A pay table opened in the previous round is closed first, and the wait lets that finish
        // before the next press.
        if (game::PayTablePopupScript::instance) game::PayTablePopupScript::instance->CloseButtonClicked();
        RunFor(1.2);
        for (int i = 0; i < slots().noOfLinesSelected; ++i) line(i).lineGfx->SetActive(true);
        // The state is forced because it decides the outcome. From isSpiningComplete a press hides
        // the lines and moves on to isReady; from the other two states tried here both the lines
        // and the state stay as they were.
        Game::currentGameState = c.before;
        PressAndWait(c.control);
        EXPECT_EQ(line(0).lineGfx->activeSelf(), c.linesStayShown);
        EXPECT_EQ(line(24).lineGfx->activeSelf(), c.linesStayShown);
        EXPECT_EQ(Game::currentGameState, c.after);
    }
}

TEST_F(GUIManagerTest, SpinButtonHidesLinesDisablesControlsCountsAndRequestsTheSpin) {
    for (const auto& line : lines().lineItemScripts) line->lineGfx->SetActive(true);
    // Starting from 7 shows that the press adds one to the stored count and does not just write 1.
    world.prefs().SetInt("SpinCount", 7);
    PressAndWait("Spin Button");

    // Only the spin button still takes a press while the reels turn: a quick stop.
    for (const std::string name : kHudControls) EXPECT_EQ(ControlEnabled(name), name == "Spin Button") << name;
    for (const auto& line : lines().lineItemScripts) EXPECT_FALSE(line->lineGfx->activeSelf());
    EXPECT_EQ(world.prefs().GetInt("SpinCount", 0), 8);
    EXPECT_TRUE(slots().isSpinning);
    // The stake of 25 lines at 4 leaves the starting 50,000 with the press, which makes 49,900.
    EXPECT_EQ(Game::noOfCoinsLeft, 50000 - 100);
    EXPECT_EQ(hud().perLineWinText->text, "Good Luck !!");
    EXPECT_EQ(Game::currentGameState, GameState::isReady);

    // Disabled controls receive no presses at all.
    EXPECT_FALSE(harness.Press("BetPlus Button"));
    // This press reaches a control that is still enabled, but it must not begin another spin: the
    // count stays at 8. The bet of 4 confirms that the refused press before it changed nothing.
    PressAndWait("Spin Button");
    EXPECT_EQ(slots().betPerLineAmount, 4);
    EXPECT_EQ(world.prefs().GetInt("SpinCount", 0), 8);
}

TEST_F(GUIManagerTest, ControlsComeBackOnlyWithoutFreeSpinsOrAPendingBonusRound) {
    struct Case {
        bool freeSpins;
        bool bonusRound;
        bool enabled;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false},
                          Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.freeSpins) + "/" + std::to_string(c.bonusRound));
        // Switching the controls off in each round makes sure that an enabled control was enabled
        // by OnSpinComplete and is not left over from the round before.
        hud().SetGuiButtonState(false);
        operations().isFreeSpinEnable = c.freeSpins;
        lines().isBonusRoundEnable = c.bonusRound;
        hud().OnSpinComplete();
        for (const std::string name : kHudControls) EXPECT_EQ(ControlEnabled(name), c.enabled) << name;
    }
}

TEST_F(GUIManagerTest, PressesAreIgnoredWhileTheVideoOfferShows) {
    game::UIManagerScript::isVideoPannelShowing = true;
    // An unchanged tap count at the end shows that the press is dropped before its sound, not only
    // before its effect.
    const int taps = Played(&SoundFxManager::buttonTapSound);
    PressAndWait("BetPlus Button");
    PressAndWait("LineMinus Button");
    Key(platform::KeyCode::Space);
    RunFor(0.2);
    EXPECT_EQ(slots().betPerLineAmount, 4);
    EXPECT_EQ(slots().noOfLinesSelected, 25);
    EXPECT_FALSE(slots().isSpinning);
    EXPECT_EQ(Played(&SoundFxManager::buttonTapSound), taps);
}

TEST_F(GUIManagerTest, PressShowsThePressedLookAndRestoresItLater) {
    auto* renderer = harness.Object("BetPlus Button").GetComponent<platform::SpriteRenderer>();
    const std::string look = renderer->material.mainTexture;
    // Plain Press is used here, without the further wait of PressAndWait, so that the pressed look
    // is read before it is taken back.
    Press("BetPlus Button");
    EXPECT_EQ(renderer->material.mainTexture, look + "_pressed");
    RunFor(2.7);
    EXPECT_EQ(renderer->material.mainTexture, look);
}

TEST_F(GUIManagerTest, SpaceAndEnterPressTheSpinButtonWhenItIsPressable) {
    for (platform::KeyCode key : {platform::KeyCode::Space, platform::KeyCode::Return}) {
        SCOPED_TRACE(static_cast<int>(key));
        // The count starts at zero for each key, so a 1 means exactly one spin from that key.
        world.prefs().SetInt("SpinCount", 0);
        // The last spin stopped and was settled (its panel step ran).
        slots().isSpinning = false;
        slots().startGambling();
        hud().SetGuiButtonState(true);
        Key(key);
        RunFor(0.2);
        EXPECT_EQ(world.prefs().GetInt("SpinCount", 0), 1);
        // While the spin runs the key is a quick stop: no second spin.
        Key(key);
        RunFor(0.2);
        EXPECT_EQ(world.prefs().GetInt("SpinCount", 0), 1);
    }
    // Nor while a panel lies in front of the button.
    world.prefs().SetInt("SpinCount", 0);
    slots().isSpinning = false;
    slots().startGambling();
    hud().SetGuiButtonState(true);
    // The preparation is the same as in the loop, so the open panel is what keeps the key from
    // spinning.
    harness.Object("Gambling Canvas").SetActive(true);
    Frames(1);
    Key(platform::KeyCode::Space);
    RunFor(0.2);
    EXPECT_EQ(world.prefs().GetInt("SpinCount", 0), 0);
}

TEST_F(GUIManagerTest, EscapeGoesBackToTheLobby) {
    // The lobby brings its own sound registry: the tap is counted by its clip.
    const std::string tap = SoundFxManager::instance->buttonTapSound->clip;
    const int taps = harness.Played(tap);
    Key(platform::KeyCode::Escape);
    Frames(1);
    EXPECT_EQ(harness.Played(tap), taps + 1);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Main Menu");
}

TEST_F(GUIManagerTest, ASecondRollStartsFromTheNumberShownAtThatMoment) {
    RunFor(1.1);  // the first roll: 0 -> 100
    PressAndWait("BetPlus Button");  // rolls 100 -> 1250
    RunFor(0.3);
    const int64_t shown = game::ParseThousands(hud().totalBetAmountText->text);
    // The checks below mean something only if the second press lands in mid-roll, hence strict
    // bounds that end the test when they are missed.
    ASSERT_GT(shown, 100);
    ASSERT_LT(shown, 1250);
    PressAndWait("LineMinus Button");  // rolls from `shown` to 24 x 50 = 1200
    int64_t previous = shown;
    // Seventy frames are a little under 1.2 s, enough for the roll to reach its end.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        const int64_t now = game::ParseThousands(hud().totalBetAmountText->text);
        // From the number shown toward the new total, never back through the old start.
        EXPECT_GE(now, std::min<int64_t>(shown, 1200));
        EXPECT_LE(now, std::max<int64_t>(shown, 1250));
        // A steady rise is demanded only from below 1,200. Had the first roll already reached
        // 1,230, the second would have to count down to 1,200 instead.
        if (shown < 1200) {
            EXPECT_GE(now, previous);
        }
        previous = now;
    }
    EXPECT_EQ(hud().totalBetAmountText->text, "1,200");
    // Neither of the two rolls may leave its script behind, on the text or below it.
    EXPECT_EQ(hud().totalBetAmountText->gameObject()->GetComponentsInChildren<game::ScrollTextScript>(true).size(), 0u);
}

}  // namespace
}  // namespace presentation_test
