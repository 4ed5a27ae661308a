// The spin request and the reels: what a request charges, when each reel
// stops, where its symbols come to rest, and the forced window.
#include <climits>

#include "core/format_thousands.h"
#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/time/frame_time.h"
#include "platform/ui/text.h"
#include "scenes/hud_layout.h"
#include "slots/column_script.h"
#include "slots/rank.h"
#include "slots/slot_item.h"
#include "slots/slot_manager.h"
#include "support/found.h"
#include "support/machine_fixture.h"

namespace slots_test {
namespace {

using platform::GameObject;
using testing_support::Found;
using testing_support::MachineTest;
namespace layout = scenes::layout;

class SlotManagerTest : public MachineTest {
protected:
    void SetUp() override {
        MachineTest::SetUp();
        WithoutLuckOrPanels();
        BuildMachine();
    }
    int TotalSpendings() { return world.prefs().GetInt("TotalSpendings", 0); }
};

TEST_F(SlotManagerTest, ASpinRequestChargesTheTotalBetOnce) {
    ASSERT_EQ(slots().totalBetAmount, 100);  // 25 lines of 4, set by the HUD
    game::Game::noOfCoinsLeft = 10;
    const float points = rank().rankPoints;

    slots().SpinButtonClicked();
    EXPECT_TRUE(slots().isSpinning);
    EXPECT_EQ(game::Game::currentGameState, game::GameState::isSpining);
    EXPECT_EQ(game::Game::noOfCoinsLeft, -90);  // no balance check
    EXPECT_EQ(world.prefs().GetInt("Coins Left", 0), -90);
    EXPECT_EQ(TotalSpendings(), 100);
    EXPECT_FLOAT_EQ(rank().rankPoints, points + 300);

    // A request while the reels run changes nothing.
    RunFor(0.5);
    slots().SpinButtonClicked();
    EXPECT_EQ(game::Game::noOfCoinsLeft, -90);
    EXPECT_EQ(TotalSpendings(), 100);
    EXPECT_FLOAT_EQ(rank().rankPoints, points + 300);
    EXPECT_EQ(SpinRequests(), 1);
}

TEST_F(SlotManagerTest, StakesSaturateAtTheIntegerLimits) {
    world.prefs().SetInt("TotalSpendings", INT_MAX - 50);
    game::Game::noOfCoinsLeft = INT_MIN + 30;
    slots().SpinButtonClicked();
    EXPECT_EQ(TotalSpendings(), INT_MAX);
    EXPECT_EQ(game::Game::noOfCoinsLeft, INT_MIN);
}

TEST_F(SlotManagerTest, ReelsStopLeftToRightAfterTheirTurnAndRestInTheirRows) {
    constexpr double kFrame = 1.0 / 60;
    for (int spin = 0; spin < 3; ++spin) {
        SCOPED_TRACE(spin);
        ASSERT_TRUE(RunUntil([&] { return controlsEnabled(); }, 10));
        slots().SpinButtonClicked();
        std::array<double, 5> started{}, stopped{};
        ASSERT_TRUE(RunUntil(
            [&] {
                for (int c = 0; c < 5; ++c) {
                    const game::ColumnScript& reel = *columns().columnScripts[c];
                    if (started[c] == 0 && reel.isSpinning) started[c] = platform::Time::time();
                    if (started[c] != 0 && stopped[c] == 0 && !reel.isSpinning) stopped[c] = platform::Time::time();
                }
                return stopped[4] != 0;
            },
            10));
        EXPECT_FALSE(slots().isSpinning);  // the rightmost reel's stop ends the spin
        for (int c = 0; c < 5; ++c) {
            if (c > 0) {
                EXPECT_GE(started[c] - started[c - 1], 0.05 - 1e-6) << c;
                EXPECT_LE(started[c] - started[c - 1], 0.05 + kFrame + 1e-6) << c;
                EXPECT_GT(stopped[c], stopped[c - 1]) << c;
            }
            // The reel stops on its last wrap: its bottom symbol first falls 0.2
            // to the edge, then each wrap takes gap / speed = 0.15 s.
            const int wraps = columns().columnScripts[c]->wrapsPerSpin;
            const double turn = (0.2 + 1.5 * (wraps - 1)) / 10;
            EXPECT_NEAR(stopped[c] - started[c], turn, 2 * kFrame) << c;
        }
        RunFor(1.2);  // the symbols ease into their rows over 1 s
        for (int c = 0; c < 5; ++c) {
            const auto& stack = columns().columnScripts[c]->slotItemList;
            ASSERT_EQ(stack.size(), 4u);
            for (int r = 0; r < 4; ++r) {
                const game::SlotItem& item = *stack[r];
                EXPECT_EQ(item.indexInColumn, r);
                EXPECT_FALSE(item.spin);
                EXPECT_EQ(&item, columns().GetSlotItemAt(c, r).get());
                const platform::Vector3 p = item.transform()->position();
                EXPECT_NEAR(p.y, layout::kRowY[0] - (layout::kRowY[0] - layout::kRowY[1]) * r, 1e-4) << c << "," << r;
                EXPECT_NEAR(p.x, layout::kReelX[c], 1e-4);
            }
        }
    }
}

TEST_F(SlotManagerTest, AForcedWindowShowsOnTheNextSpinOnly) {
    const std::array<std::string, 3> forced = {"AABCD", "DEFGH", "IHGFE"};
    game::ColumnManager::forcedWindow = Window(forced);
    slots().SpinButtonClicked();
    EXPECT_FALSE(game::ColumnManager::forcedWindow);  // taken by this spin
    ASSERT_TRUE(RunUntil([&] { return !slots().isSpinning; }, 10));
    EXPECT_EQ(ShownWindow(), forced);

    RunFor(3);
    slots().SpinButtonClicked();
    ASSERT_TRUE(RunUntil([&] { return !slots().isSpinning; }, 10));
    // Drawn again: with 15 uniform cells the forced window does not come back.
    EXPECT_NE(ShownWindow(), forced);
}

TEST_F(SlotManagerTest, TheWinOpensThePanelOfTheFirstThresholdItReachesFromTheTop) {
    slots().minForGambling = 1;
    slots().minForWheel = 100;
    slots().minForTeasure = 500;
    struct Case {
        int win;
        const char* panel;  // nullptr: no panel
    };
    const Case cases[] = {{0, nullptr},   {1, "Gambling"}, {99, "Gambling"},  {100, "Wheel"},
                          {499, "Wheel"}, {500, "Treasure"}, {5000, "Treasure"}};
    const char* panels[] = {"Gambling", "Wheel", "Treasure"};
    const char* labels[] = {"Gamble Bet Label", "Wheel Bet Label", "Treasure Bet Label"};
    auto object = [&](const std::string& name) -> GameObject& { return Found(world.FindIncludingInactive(name), name); };
    auto label = [&](const char* name) -> platform::Text& { return Found(object(name).GetComponent<platform::Text>(), name); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.win);
        for (const char* name : panels) {
            object(name + std::string(" Canvas")).SetActive(false);
            object(name + std::string(" Panel")).transform()->SetLocalPosition({0, 640, 0});
        }
        for (const char* name : labels) label(name).text = "-";
        // Only the double-up panel brings back the spin button (its spin is that panel's).
        slots().spinButton->SetActive(false);
        slots().currentSpinWinningAmount = c.win;
        slots().startGambling();
        for (int i = 0; i < 9; ++i) Frame();
        for (size_t k = 0; k < 3; ++k) {
            const bool chosen = c.panel && std::string(c.panel) == panels[k];
            EXPECT_EQ(object(panels[k] + std::string(" Canvas")).activeSelf(), chosen) << panels[k];
            EXPECT_EQ(label(labels[k]).text, chosen ? game::FormatThousands(c.win) : "-");
            // Sliding in 60 per frame from 640: 40 left after ten steps, shown after eleven.
            EXPECT_FLOAT_EQ(object(panels[k] + std::string(" Panel")).transform()->localPosition().y, chosen ? 40 : 640);
        }
        Frame();
        if (c.panel) {
            EXPECT_FLOAT_EQ(object(c.panel + std::string(" Panel")).transform()->localPosition().y, 0);
        }
        EXPECT_EQ(slots().spinButton->activeSelf(), c.panel && std::string(c.panel) == "Gambling");
        Frame();  // the slide ends on the first frame it finds the panel shown
    }

    // The slide out takes eleven steps and hides the canvas on the frame after.
    slots().StartCoroutine(slots().HideTersurePannel());
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FLOAT_EQ(slots().tersurePannel->transform()->localPosition().y, 640);
    EXPECT_TRUE(slots().tersureCanvas->activeSelf());
    Frame();
    EXPECT_FALSE(slots().tersureCanvas->activeSelf());
}

}  // namespace
}  // namespace slots_test
