// The treasure wheel: the slice draw, the won and the lost game and their collects.
#include "bonus/wheel_teasure.h"

#include <cmath>

#include "bonus/panel_fixture.h"

namespace panel_test {
namespace {

// Builds a wheel whose finish event feeds the panel, as well as a list of the slices it stopped
// on. A test opens the panel, spins, and checks the stake after the stop and the coins after the
// collect.
class WheelTeasureTest : public PanelTest {
protected:
    game::WheelTeasure* teasure = nullptr;
    game::PrizeWheel* wheel = nullptr;
    std::vector<int32_t> finished;

    /// A wheel with one slice per multiplier (probability 1), its finish bound to the panel.
    void Build(const std::vector<int32_t>& multipliers) {
        GameObject* panel = MakePanel("Wheel", slots->wheelCanvas);
        slots->wheelPannel = panel;
        world.BeginBatch();
        teasure = panel->AddComponent<game::WheelTeasure>();
        teasure->betLabel = AddText("Bet Label", panel);
        teasure->collectLabel = AddText("Collect Label", panel);
        GameObject* wheelGo = world.CreateGameObject("Prize Wheel", panel->transform());
        wheel = wheelGo->AddComponent<game::PrizeWheel>();
        wheel->_Rewards = world.CreateGameObject("Slices", wheelGo->transform());
        for (size_t i = 0; i < multipliers.size(); ++i) {
            GameObject* s = world.CreateGameObject("Slice " + std::to_string(i), wheel->_Rewards->transform());
            s->AddComponent<game::MiniGame_Reward>()->multiPlexer = multipliers[i];
        }
        teasure->_Game = wheel;
        world.EndBatch();
        // The index is recorded before the panel handles it. Without this listener the wheel would
        // stop and the panel would never learn of a win or a loss.
        wheel->_OnFinishSpinning.AddListener([this](int32_t i) {
            finished.push_back(i);
            teasure->CollectReward(i);
        });
        slots->wheelCanvas->SetActive(false);
        Frames(1);
    }
    void Open(int32_t win) {
        slots->currentSpinWinningAmount = win;
        slots->minForGambling = slots->minForWheel = 1;
        // The wins used here stay far below 1e9, which keeps the treasure pick out. The gamble's
        // minimum is reached too, yet the wheel is the one that opens.
        slots->minForTeasure = 1e9f;
        slots->startGambling();
        Frames(12);
    }
    /// Spins and waits until the wheel has settled (its longest spin is 5 s).
    void SpinAndSettle() {
        ASSERT_TRUE(wheel->CallByName("StartSpinning"));
        EXPECT_TRUE(wheel->IsRoundRunning());
        // Slightly longer than the longest spin, so the finish event has fired whatever duration
        // was drawn.
        Seconds(5.1);
    }
};

// The slice's 3 marks a win but is not the factor: the stake goes from 500 to 1,000, and the
// collect pays 2,000 on top of the 100 coins.
TEST_F(WheelTeasureTest, WinningSliceDoublesAndTheCollectDoublesAgain) {
    Build({3});
    game::Game::noOfCoinsLeft = 100;
    Open(500);
    EXPECT_EQ(teasure->betLabel->text, "500");
    EXPECT_EQ(teasure->collectLabel->text, "COLLECT 500");
    ASSERT_TRUE(wheel->CallByName("StartSpinning"));
    // Stepping frame by frame stops right at the win, while the label is still counting. The limit
    // of six seconds outlasts the longest spin, so a wheel that never reports fails the assertion
    // below and does not hang the test.
    for (int i = 0; i < 6 * 60 && !teasure->hasWon; ++i) Frames(1);
    ASSERT_TRUE(teasure->hasWon);
    // Said while the stake still counts up: what a collect pays now.
    EXPECT_NE(teasure->betLabel->text, "1,000");
    EXPECT_EQ(teasure->collectLabel->text, "COLLECT 2,000");
    Seconds(1);
    EXPECT_EQ(teasure->betLabel->text, "1,000");
    EXPECT_EQ(teasure->collectLabel->text, "COLLECT 2,000");
    Seconds(3);  // nothing closes a won wheel but its collect control
    EXPECT_EQ(game::Game::noOfCoinsLeft, 100);
    ASSERT_TRUE(teasure->CallByName("Correct"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2100);
    EXPECT_EQ(HudWin(), "2,000");
    EXPECT_EQ(LastWin(), 2000);
    Frames(13);
    EXPECT_FALSE(slots->wheelCanvas->activeSelf());
}

// A multiplier of 0 marks a losing slice. Unlike a won wheel, a lost one collects by itself within
// two seconds, recording a win of 0 and leaving the 100 coins as they were.
TEST_F(WheelTeasureTest, LosingSliceLosesAndClosesWithNothingAdded) {
    Build({0});
    game::Game::noOfCoinsLeft = 100;
    Open(500);
    SpinAndSettle();
    EXPECT_FALSE(teasure->hasWon);
    EXPECT_EQ(teasure->betLabel->text, "0");
    EXPECT_EQ(teasure->collectLabel->text, "COLLECT 0");
    Seconds(2);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 100);
    EXPECT_EQ(HudWin(), "0");
    EXPECT_EQ(LastWin(), 0);
    Frames(13);
    EXPECT_FALSE(slots->wheelCanvas->activeSelf());
}

TEST_F(WheelTeasureTest, WheelSettlesOnTheDrawnSliceAndSkipsNonSlices) {
    Build({1, 0, 2, 4, 0, 3});
    // Slices 1 and 4 are taken out in two different ways, by zero probability and by being
    // inactive. They are also the two with multiplier 0, so each round is a win and the panel does
    // not close between spins.
    wheel->rewards[1]->Probability = 0;
    wheel->rewards[4]->gameObject()->SetActive(false);
    Open(50);
    for (int round = 0; round < 8; ++round) {
        SpinAndSettle();
        ASSERT_EQ(finished.size(), static_cast<size_t>(round + 1));
        const int32_t slice = finished.back();
        EXPECT_NE(slice, 1);
        EXPECT_NE(slice, 4);
        // Six slices lie 60 degrees apart, and slice i rests at a z angle of -60 * i. Slice 2
        // stops at 240, for example, and 240 + 120 = 360 leaves 0.
        float rest = std::fmod(wheel->transform()->localEulerAngles().z + 60.0f * static_cast<float>(slice), 360.0f);
        // Brings the remainder to within half a turn of zero, so that 359.98 counts as -0.02 and
        // not as a miss.
        if (rest > 180) rest -= 360;
        if (rest < -180) rest += 360;
        EXPECT_NEAR(rest, 0, 0.05f) << "slice " << slice;
        EXPECT_FALSE(wheel->IsRoundRunning());
    }
}

}  // namespace
}  // namespace panel_test
