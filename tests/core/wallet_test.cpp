/*
 * Checks that a change of the balance reaches the value Wallet returns, Game::noOfCoinsLeft and
 * the "Coins Left" preference together, and that a listener hears it as a pair of old and new
 * balance. Both tests work on Wallet's static functions, with the world of the fixture supplying
 * the store.
 */
#include "core/wallet.h"

#include <gtest/gtest.h>

#include <climits>
#include <utility>
#include <vector>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "support/game_world_test.h"

using namespace game;

namespace {

class WalletTest : public testing_support::GameWorldTest {};

enum class Op { Debit, Credit, Set };

struct Case {
    int32_t start;
    Op op;
    int32_t coins;
    int32_t balance;
};

// The sum stops at the ends of int32_t instead of wrapping: INT_MIN + 30 less 100 gives INT_MIN.
// Zero is no floor, so 10 less 100 gives -90, and a negative credit takes coins away.
TEST_F(WalletTest, EachChangeSaturatesAndIsInTheStoreAtOnce) {
    const Case cases[] = {
        {50000, Op::Debit, 100, 49900},          {10, Op::Debit, 100, -90},
        {INT_MIN + 30, Op::Debit, 100, INT_MIN}, {50000, Op::Credit, 2500, 52500},
        {INT_MAX - 5, Op::Credit, 100, INT_MAX}, {-90, Op::Credit, -10, -100},
        {123, Op::Set, -7, -7},
    };
    for (const Case& c : cases) {
        Wallet::Set(c.start);
        if (c.op == Op::Debit) Wallet::Debit(c.coins);
        if (c.op == Op::Credit) Wallet::Credit(c.coins);
        if (c.op == Op::Set) Wallet::Set(c.coins);
        EXPECT_EQ(Wallet::Balance(), c.balance) << c.start << " " << c.coins;
        EXPECT_EQ(Game::noOfCoinsLeft, c.balance);
        // Written into the store with the change, so the flush of the change's cause saves it.
        EXPECT_EQ(world.prefs().GetInt("Coins Left", 0), c.balance);
    }
}

TEST_F(WalletTest, DisplaysHearTheBalanceBeforeAndAfterEveryChange) {
    auto* display = world.CreateGameObject("Display")->AddComponent<platform::Component>();
    std::vector<std::pair<int32_t, int32_t>> heard;
    Wallet::OnBalanceChanged.Add(display, [&](int32_t before, int32_t after) { heard.emplace_back(before, after); });
    Wallet::Debit(100);
    Wallet::Credit(40);
    Wallet::Set(7);
    Wallet::OnBalanceChanged.Remove(display);
    // This credit comes after Remove, so it must add no fourth pair to the list.
    Wallet::Credit(1);
    EXPECT_EQ(heard, (std::vector<std::pair<int32_t, int32_t>>{{50000, 49900}, {49900, 49940}, {49940, 7}}));
}

}  // namespace
