// The treasure pick: the chest board's draw, the doubled multiplier that stays
// doubled, the collect and the losing chest.
#include "bonus/tersure_script.h"

#include "bonus/panel_fixture.h"
#include <algorithm>
#include <cmath>

#include "platform/input/input_backend.h"

namespace panel_test {
namespace {

// Build makes the board and Open starts a game on it; a chest is then opened through
// OpenRandomSlot, a simulated press or a direct click call. Build appends to `chests` and
// `entries`, so a test that builds twice must clear both first.
class TersureScriptTest : public PanelTest {
protected:
    game::TersureScript* treasure = nullptr;
    game::TreasureHunt* board = nullptr;
    std::vector<game::TreasureHunt_Slot*> chests;
    std::vector<game::MiniGame_Reward*> entries;

    /// A board of `chestCount` chests and one entry per multiplier (probability 1).
    void Build(int chestCount, const std::vector<int32_t>& multipliers) {
        GameObject* panel = MakePanel("Tersure", slots->tersureCanvas);
        slots->tersurePannel = panel;
        world.BeginBatch();
        treasure = panel->AddComponent<game::TersureScript>();
        treasure->betLabel = AddText("Bet Label", panel);
        treasure->toastText = AddText("Toast", panel);
        GameObject* boardGo = world.CreateGameObject("Board", panel->transform());
        board = boardGo->AddComponent<game::TreasureHunt>();
        board->_Slots = world.CreateGameObject("Chests", boardGo->transform());
        board->_Rewards = world.CreateGameObject("Rewards", boardGo->transform());
        for (int i = 0; i < chestCount; ++i) {
            GameObject* c = world.CreateGameObject("Chest " + std::to_string(i), board->_Slots->transform());
            // Chests stand 1.5 apart from x = -6, so nine of them run from -6 to 6, centred on the
            // panel, and their colliders can be pressed one by one.
            c->transform()->SetLocalPosition({static_cast<float>(i) * 1.5f - 6, 0, 0});
            c->AddComponent<platform::BoxCollider>();
            auto* chest = c->AddComponent<game::TreasureHunt_Slot>();
            chest->_ClosedState = world.CreateGameObject("Closed", c->transform());
            chest->_OpenState_Empty = world.CreateGameObject("Empty", c->transform());
            chest->_OpenState_Full = world.CreateGameObject("Full", c->transform());
            chests.push_back(chest);
        }
        for (size_t i = 0; i < multipliers.size(); ++i) {
            GameObject* e = world.CreateGameObject("Reward " + std::to_string(i), board->_Rewards->transform());
            auto* entry = e->AddComponent<game::MiniGame_Reward>();
            entry->multiPlexer = multipliers[i];
            entries.push_back(entry);
        }
        world.EndBatch();
        // Hidden only after the batch has ended, so a test starts from a closed panel and
        // startGambling is what shows it.
        slots->tersureCanvas->SetActive(false);
        Frames(1);
    }
    /// Opens the treasure pick for a spin win of `win`, through the spin controller.
    void Open(int32_t win) {
        slots->currentSpinWinningAmount = win;
        // With all three minimums at 1 a win reaches each of them, and the treasure pick is the
        // game that opens. The other fixtures raise the minimums of the games they must keep out.
        slots->minForGambling = slots->minForWheel = slots->minForTeasure = 1;
        slots->startGambling();
        // Twelve frames give the panel time to slide in before the test acts on it.
        Frames(12);
    }
    /// Presses a chest as a player would: pointer down and up on its collider.
    void Press(const std::string& name) {
        GameObject* chest = world.Find(name);
        ASSERT_NE(chest, nullptr);
        float x = 0, y = 0;
        // The projection needs a camera in the scene, so a test must create one before it calls
        // Press.
        ASSERT_TRUE(world.WorldToScreen(chest->transform()->position(), x, y));
        auto& input = static_cast<platform::HeadlessInput&>(world.inputBackend());
        input.Push({platform::InputEvent::Type::PointerDown, x, y});
        input.Push({platform::InputEvent::Type::PointerUp, x, y});
        Frames(1);
    }
};

// With W = 1000, the entry's 3 becomes 6 and the label counts to 6,000; the automatic collect
// doubles that to 12,000, so 1000 coins become 13000.
TEST_F(TersureScriptTest, FoundMultiplierIsDoubledForGoodAndTheCollectDoublesAgain) {
    Build(1, {3});
    game::Game::noOfCoinsLeft = 1000;
    Open(1000);
    EXPECT_EQ(treasure->betLabel->text, "1,000");
    // One chest and one entry leave no share for an empty chest, so whatever the seed, the entry
    // is found.
    ASSERT_TRUE(board->OpenRandomSlot());
    EXPECT_EQ(entries[0]->multiPlexer, 6);
    EXPECT_EQ(treasure->toastText->text, "6x");
    EXPECT_TRUE(chests[0]->_OpenState_Full->activeSelf());
    EXPECT_FALSE(chests[0]->_ClosedState->activeSelf());
    Seconds(0.55);
    EXPECT_EQ(treasure->betLabel->text, "6,000");
    // The stake has finished counting, but coins move only at the collect, which comes within the
    // next 1.5 seconds.
    EXPECT_EQ(game::Game::noOfCoinsLeft, 1000);
    Seconds(1.5);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 13000);
    EXPECT_EQ(HudWin(), "12,000");
    EXPECT_EQ(LastWin(), 12000);
    Frames(13);
    EXPECT_FALSE(slots->tersureCanvas->activeSelf());

    // The next treasure game in the same scene finds the entry at 12 and pays 24 x W.
    Open(1000);
    // Opening the panel again has shut the chest from the first game, while the entry keeps its
    // raised multiplier.
    EXPECT_FALSE(chests[0]->_OpenState_Full->activeSelf());
    ASSERT_TRUE(board->OpenRandomSlot());
    EXPECT_EQ(entries[0]->multiPlexer, 12);
    Seconds(2.1);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 13000 + 24000);
}

// A board without entries can only give an empty chest, so the loss needs no particular seed. The
// collect still runs: LastWin reads 0 and not the -1 of a prefs store nobody has written to.
TEST_F(TersureScriptTest, EmptyChestLosesAndClosesWithNothingAdded) {
    Build(3, {});
    game::Game::noOfCoinsLeft = 400;
    Open(1000);
    ASSERT_TRUE(board->OpenRandomSlot());
    EXPECT_EQ(treasure->toastText->text, "");
    Seconds(0.55);
    EXPECT_EQ(treasure->betLabel->text, "0");
    Seconds(1.5);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 400);
    EXPECT_EQ(HudWin(), "0");
    EXPECT_EQ(LastWin(), 0);
    Frames(13);
    EXPECT_FALSE(slots->tersureCanvas->activeSelf());
}

TEST_F(TersureScriptTest, ChestsArePressedByNameAndOnlyOneOpensPerGame) {
    auto* cam = world.CreateGameObject("Camera");
    cam->transform()->SetPosition({0, 0, -10});
    // Press turns a chest's world position into a screen point through this camera, so the chests
    // at x = -6, -4.5 and -3 have to lie within its view.
    cam->AddComponent<platform::Camera>()->orthographicSize = 8;
    Build(3, {2});
    Open(100);
    Press("Chest 1");
    EXPECT_FALSE(chests[1]->_ClosedState->activeSelf());
    Press("Chest 2");
    EXPECT_TRUE(chests[2]->_ClosedState->activeSelf());
    // The refusal covers the direct call as well as the pointer: after one chest has opened, two
    // of the three stay in closedSlots until the next game.
    EXPECT_FALSE(board->OpenRandomSlot());
    EXPECT_EQ(board->closedSlots.size(), 2u);
}

TEST_F(TersureScriptTest, EmptyShareIsOnePerChestBeyondTheEntries) {
    // Nine chests, three entries of weight 1: the picked chest's draw is over
    // 3 for the entries and 5 (the 8 chests left minus 3) for an empty chest.
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // The pointers from the previous seed belong to a destroyed board, and Build would append
        // the new ones behind them, leaving chests[0] stale.
        chests.clear();
        entries.clear();
        world.random().Seed(seed);
        Build(9, {1, 1, 1});
        Open(10);
        // The copy has to be taken after Open and right before the click, so that its next draw is
        // the very one the chest makes. Drawing from the copy leaves the game's own generator
        // where it was.
        platform::Random next = NextDraws();
        // The range is the sum of the weights: 3 for the entries plus 5 for an empty chest.
        const float x = next.Range(0.0f, 8.0f);
        chests[0]->OnPointerClick();
        game::MiniGame_Reward* found = chests[0]->reward.get();
        if (x <= 3) {
            ASSERT_NE(found, nullptr) << "seed " << seed;
            // Each entry covers one unit of the range: x = 0.4 gives index 0 and x = 2.5 gives
            // index 2. At exactly 0 the formula yields -1, which the max lifts to 0.
            EXPECT_EQ(found, entries[static_cast<size_t>(std::max(0.0f, std::ceil(x) - 1))]) << "seed " << seed;
        } else {
            EXPECT_EQ(found, nullptr) << "seed " << seed;
        }
        // The whole board hangs under this canvas, so destroying it clears the scene for the next
        // seed's Build.
        platform::Destroy(slots->tersureCanvas.get());
        Frames(1);
    }
}

// The entry's 5 becomes 10, so a win of 200 stands at 2,000. The close control pays just that,
// where the automatic collect would double it to 4,000.
TEST_F(TersureScriptTest, CloseControlPaysTheStakeWithoutDoubling) {
    Build(1, {5});
    game::Game::noOfCoinsLeft = 0;
    Open(200);
    ASSERT_TRUE(board->OpenRandomSlot());
    Frames(3);  // the count toward 2,000 has only begun: the close pays its end value
    // The method is looked up by its name at run time, so renaming it fails here and not at
    // compile time.
    ASSERT_TRUE(treasure->CallByName("CorrectTestClose"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2000);
    Seconds(2.5);  // the automatic collect that was pending pays nothing more
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2000);
    EXPECT_EQ(HudWin(), "2,000");
}

}  // namespace
}  // namespace panel_test
