// The coin display: its text, the out-of-coins panel and the count to a new balance.
#include "lobby/coins_update.h"

#include "core/game.h"
#include "core/wallet.h"
#include "platform/prefs/prefs_store.h"
#include "support/game_world_test.h"

namespace {

using game::CoinsUpdate;
using game::Game;

class CoinsUpdateTest : public testing_support::GameWorldTest {
protected:
    CoinsUpdate* display = nullptr;
    platform::GameObject* panel = nullptr;

    void Make() {
        world.BeginBatch();
        platform::GameObject* go = world.CreateGameObject("Coins");
        display = go->AddComponent<CoinsUpdate>();
        display->texMesh = go->AddComponent<platform::TextMesh>();
        panel = world.CreateGameObject("Out Of Coins");
        panel->SetActive(false);
        display->outOfCoinsPanel = panel;
        world.EndBatch();
        Frames(1);
    }
};

TEST_F(CoinsUpdateTest, EmptyBalanceShowsZeroAndTheOutOfCoinsPanel) {
    world.prefs().SetInt("Coins Left", 0);
    Make();
    EXPECT_EQ(display->texMesh->text, "0");
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(CoinsUpdateTest, NewTotalIsTheBalanceAtOnceWhileTheTextCountsUpToItExactly) {
    world.prefs().SetInt("Coins Left", 1'000'000);
    Make();
    EXPECT_EQ(display->texMesh->text, "1,000,000");
    EXPECT_FALSE(panel->activeSelf());

    // Large enough that a float step cannot hold it exactly.
    constexpr int32_t kTotal = 123'456'789;
    game::Wallet::Set(kTotal);
    display->CoinsLerb(kTotal);
    EXPECT_EQ(Game::noOfCoinsLeft, kTotal);
    EXPECT_EQ(world.prefs().GetInt("Coins Left"), kTotal);
    Frames(15);
    EXPECT_GT(CoinsUpdate::coins, 1'000'000);
    EXPECT_LT(CoinsUpdate::coins, kTotal);
    Frames(16);
    EXPECT_EQ(CoinsUpdate::coins, kTotal);
    EXPECT_EQ(display->texMesh->text, "123,456,789");
}

// A balance that counts down while the display is open: the out-of-coins panel
// comes when the shown balance reaches 0 or less, and not for a balance left.
TEST_F(CoinsUpdateTest, ACountDownToNothingShowsTheOutOfCoinsPanel) {
    struct Case {
        int32_t target;
        bool panel;
    } cases[] = {{0, true}, {-50, true}, {1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("down to " + std::to_string(c.target));
        world.prefs().SetInt("Coins Left", 500);
        Make();
        ASSERT_FALSE(panel->activeSelf());
        game::Wallet::Set(c.target);
        display->CoinsLerb(c.target);
        Frames(10);
        EXPECT_FALSE(panel->activeSelf()) << "coins are still shown";
        Frames(30);
        EXPECT_EQ(CoinsUpdate::coins, c.target);
        EXPECT_EQ(panel->activeSelf(), c.panel);
        platform::Destroy(display->gameObject());
        platform::Destroy(panel);
        Frames(1);
    }
}

}  // namespace
