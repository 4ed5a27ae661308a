/*
 * Checks the storage layer through its interface: ranking, concurrent updates, account deletion,
 * recovery links, sessions, push messages and the schema version. The fixture opens a storage on a
 * temporary folder, and the tests seed accounts into it, change them and read them back. The
 * database behind it may be a PostgreSQL that keeps rows of other tests, so checks look at the
 * test's own accounts and use extreme values to place them on the leaderboard. Times are arguments
 * in microseconds, so expiry and order are tested without sleeping. The schema test stands apart,
 * with its own SQLite file that it closes and reopens.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <limits>

#include "server/secret_token.h"
#include "server/server_process.h"
#include "server/sql_storage.h"
#include "server/storage_error.h"
#include "server/test_database.h"

namespace {

using server::SecretToken;
using server_test::ServerProcess;
using server_test::TestDatabase;

// The largest coin value there is, so that players holding it stay inside the top 100 that Order
// reads, even when the database has other players.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = ServerProcess::TempDir("storage");
        storage_ = TestDatabase::Open(dir_);
    }
    // The storage is closed before its folder is removed, because with SQLite the open database
    // file lies in that folder.
    void TearDown() override {
        storage_.reset();
        std::filesystem::remove_all(dir_);
    }

    // The positions of the given players in the top 100, in leaderboard order.
    std::vector<std::int64_t> Order(const std::vector<std::int64_t>& players) {
        // A player below the first 100 entries is silently missing from the result, so a test
        // using this must give its players values near the top.
        std::vector<std::int64_t> order;
        for (const auto& entry : storage_->Leaderboard("CoinsRanking", 0, 100))
            if (std::find(players.begin(), players.end(), entry.playerId) != players.end())
                order.push_back(entry.playerId);
        return order;
    }

    std::filesystem::path dir_;
    std::unique_ptr<server::Storage> storage_;
};

TEST_F(StorageTest, EqualValuesRankInTheOrderTheyWereReached) {
    auto a = TestDatabase::Seed(*storage_, "a");
    auto b = TestDatabase::Seed(*storage_, "b");
    auto c = TestDatabase::Seed(*storage_, "c");
    std::int64_t t = TestDatabase::NowMicros();
    storage_->SetStatistic(b.id, "CoinsRanking", kTop - 1, t);
    storage_->SetStatistic(a.id, "CoinsRanking", kTop - 1, t + 1);
    storage_->SetStatistic(c.id, "CoinsRanking", kTop, t + 2);
    EXPECT_EQ(Order({a.id, b.id, c.id}), (std::vector<std::int64_t>{c.id, b.id, a.id}));
    // Sending the same value again keeps its place; reaching it anew does not.
    storage_->SetStatistic(b.id, "CoinsRanking", kTop - 1, t + 3);
    EXPECT_EQ(Order({a.id, b.id, c.id}), (std::vector<std::int64_t>{c.id, b.id, a.id}));
    // Dropping to 5 and coming back counts as reaching the value anew: b now holds it since t + 5,
    // later than a's t + 1, so the two swap places. The repeat at t + 3 changed nothing because b
    // already had that value.
    storage_->SetStatistic(b.id, "CoinsRanking", 5, t + 4);
    storage_->SetStatistic(b.id, "CoinsRanking", kTop - 1, t + 5);
    EXPECT_EQ(Order({a.id, b.id, c.id}), (std::vector<std::int64_t>{c.id, a.id, b.id}));
    // Skips one entry and takes two. Positions count from zero at the top of the whole
    // leaderboard, not of the page, so the page starts at 1.
    auto page = storage_->Leaderboard("CoinsRanking", 1, 2);
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(page[0].position, 1);
    EXPECT_EQ(page[1].position, 2);
}

TEST_F(StorageTest, UpdatesSentAtOnceAreAllKeptAndABadOneFailsAlone) {
    std::vector<server_test::SeededPlayer> players;
    for (int i = 0; i < 8; ++i) players.push_back(TestDatabase::Seed(*storage_, "g" + std::to_string(i)));
    std::atomic<int> refused{0};
    std::vector<std::thread> threads;
    // Each thread writes rising values for its own player, from i * 1000 + 1 to i * 1000 + 50. A
    // lost or reordered update would leave something other than i * 1000 + 50 at the end; player
    // 3, for one, must finish with 3050.
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([&, i] {
            for (int n = 1; n <= 50; ++n) storage_->SetStatistic(players[i].id, "CoinsRanking", i * 1000 + n, n);
        });
    }
    // An account that does not exist breaks its own update, not the others'.
    threads.emplace_back([&] {
        for (int n = 0; n < 20; ++n) {
            try {
                // Ids counted down from the largest 64-bit number stand for accounts that are not
                // there. Each of the 20 updates must throw to its own caller while the other
                // threads keep writing.
                storage_->SetStatistic(std::numeric_limits<std::int64_t>::max() - n, "CoinsRanking", 1, n);
            } catch (const server::StorageError&) {
                ++refused;
            }
        }
    });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(refused, 20);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(storage_->Statistic(players[i].id, "CoinsRanking"), i * 1000 + 50) << i;
}

TEST_F(StorageTest, ARankIsThePositionOnTheLeaderboard) {
    std::int64_t t = TestDatabase::NowMicros();
    std::vector<server_test::SeededPlayer> players;
    // Equal values in pairs, so that the time reached and then the id decide.
    for (int i = 0; i < 6; ++i) {
        players.push_back(TestDatabase::Seed(*storage_, "r" + std::to_string(i)));
        // Values run min, min, min + 1, min + 1, min + 2, min + 2, at the bottom of the range. In
        // a pair the odd player reached the value at t and the even one at t + 1, so the odd one
        // ranks higher and players[0] comes last.
        storage_->SetStatistic(players.back().id, "CoinsRanking", std::numeric_limits<std::int32_t>::min() + i / 2, t + (i % 2 ? 0 : 1));
    }
    // The page holds at most 10,000 entries, so total is the size of the leaderboard only while it
    // is no longer than that.
    std::int64_t total = static_cast<std::int64_t>(storage_->Leaderboard("CoinsRanking", 0, 10000).size());
    for (const auto& player : players) {
        auto rank = storage_->Rank(player.id, "CoinsRanking");
        ASSERT_TRUE(rank);
        ASSERT_LT(*rank, total);
        // The rank counts from zero and so serves directly as an offset: the single entry found
        // there must be the same player. This ties the rank query and the leaderboard query to one
        // order, ties included.
        auto at = storage_->Leaderboard("CoinsRanking", *rank, 1);
        ASSERT_EQ(at.size(), 1u);
        EXPECT_EQ(at[0].playerId, player.id);
    }
    EXPECT_EQ(*storage_->Rank(players[0].id, "CoinsRanking"), total - 1) << "the lowest value is last";
    // A player seeded without coins has no statistic, and so gets an empty rank rather than the
    // last one.
    EXPECT_FALSE(storage_->Rank(TestDatabase::Seed(*storage_, "none").id, "CoinsRanking"));
}

TEST_F(StorageTest, DeletingAnAccountTakesEverythingOfIt) {
    auto player = TestDatabase::Seed(*storage_, "gone", 500);
    std::int64_t now = TestDatabase::NowMicros();
    std::string recovery = SecretToken::Hash(SecretToken::Generate());
    std::string push = SecretToken::Hash(SecretToken::Generate());
    // The link runs for another 1,000 seconds, so when the lookup below finds nothing, the cause
    // is the deletion and not expiry.
    storage_->CreateRecovery(recovery, player.id, now + 1'000'000'000);
    storage_->CreatePushToken(push, player.id, now);
    auto other = TestDatabase::Seed(*storage_, "stays", 600);

    EXPECT_TRUE(storage_->DeleteAccount(player.email));
    EXPECT_FALSE(storage_->AccountById(player.id));
    EXPECT_FALSE(storage_->SessionAccount(SecretToken::Hash(player.token), now));
    EXPECT_FALSE(storage_->Statistic(player.id, "CoinsRanking"));
    EXPECT_FALSE(storage_->RecoveryAccount(recovery, now));
    EXPECT_FALSE(storage_->PushTokenExists(push));
    // A second deletion finds no account under the address and reports false. The other player's
    // coins and session must have survived the first.
    EXPECT_FALSE(storage_->DeleteAccount(player.email));
    EXPECT_EQ(storage_->Statistic(other.id, "CoinsRanking"), 600);
    EXPECT_EQ(storage_->SessionAccount(SecretToken::Hash(other.token), now), other.id);
}

TEST_F(StorageTest, ARecoveryLinkWorksOnceAndEndsEverySession) {
    auto player = TestDatabase::Seed(*storage_, "forgetful");
    std::int64_t now = TestDatabase::NowMicros();
    std::string link = SecretToken::Hash(SecretToken::Generate());
    std::string second = SecretToken::Hash(SecretToken::Generate());
    std::string expired = SecretToken::Hash(SecretToken::Generate());
    storage_->CreateRecovery(link, player.id, now + 1'000'000'000);
    storage_->CreateRecovery(second, player.id, now + 1'000'000'000);
    // Expired one microsecond before now: it can be neither looked up nor used, and the failed
    // attempt must not spend the two live links.
    storage_->CreateRecovery(expired, player.id, now - 1);
    EXPECT_FALSE(storage_->RecoveryAccount(expired, now));
    EXPECT_FALSE(storage_->ResetPassword(expired, "new", now));
    EXPECT_EQ(storage_->RecoveryAccount(link, now), player.id);

    EXPECT_TRUE(storage_->ResetPassword(link, "new-hash", now));
    EXPECT_EQ(storage_->AccountById(player.id)->passwordHash, "new-hash");
    EXPECT_FALSE(storage_->SessionAccount(SecretToken::Hash(player.token), now));
    EXPECT_FALSE(storage_->ResetPassword(link, "again", now));
    EXPECT_FALSE(storage_->ResetPassword(second, "other", now)) << "the other links die with the reset";
    // The refused resets must also leave the password alone, not just return false.
    EXPECT_EQ(storage_->AccountById(player.id)->passwordHash, "new-hash");
}

TEST_F(StorageTest, SessionsExpire) {
    auto player = TestDatabase::Seed(*storage_, "timed");
    std::int64_t now = TestDatabase::NowMicros();
    std::string hash = SecretToken::Hash(SecretToken::Generate());
    storage_->CreateSession(hash, player.id, now, now + 10);
    EXPECT_EQ(storage_->SessionAccount(hash, now + 9), player.id);
    // The expiry time itself is already outside the session: with an end of now + 10 it works at
    // now + 9 and is gone at now + 10.
    EXPECT_FALSE(storage_->SessionAccount(hash, now + 10));
    storage_->DeleteSession(SecretToken::Hash(player.token));
    EXPECT_FALSE(storage_->SessionAccount(SecretToken::Hash(player.token), now));
}

TEST_F(StorageTest, PushMessagesReachTheirTokensSinceTheyRegistered) {
    std::int64_t now = TestDatabase::NowMicros();
    std::string a = SecretToken::Hash(SecretToken::Generate());
    std::string b = SecretToken::Hash(SecretToken::Generate());
    storage_->CreatePushToken(a, std::nullopt, now);
    storage_->CreatePushToken(b, std::nullopt, now);
    // Without a token the message goes to everyone registered so far; with one, only to that
    // token. An unknown token yields no id.
    auto all = storage_->AddPushMessage(std::nullopt, "all", "to everyone", "{}", now);
    auto one = storage_->AddPushMessage(a, "one", "to a", "{\"k\":1}", now);
    ASSERT_TRUE(all && one);
    EXPECT_FALSE(storage_->AddPushMessage(SecretToken::Hash("unknown"), "x", "y", "{}", now));
    std::string late = SecretToken::Hash(SecretToken::Generate());
    // Registered with the same time as the messages, yet it must receive none of them, so the time
    // alone cannot decide who gets a message.
    storage_->CreatePushToken(late, std::nullopt, now);

    auto forA = storage_->PushMessages(a, 0, 100);
    ASSERT_EQ(forA.size(), 2u);
    EXPECT_EQ(forA[0].id, *all);
    EXPECT_EQ(forA[1].title, "one");
    EXPECT_EQ(forA[1].data, "{\"k\":1}");
    auto forB = storage_->PushMessages(b, 0, 100);
    ASSERT_EQ(forB.size(), 1u);
    EXPECT_EQ(forB[0].id, *all);
    // The second argument is the last id already seen, and only later messages are returned. The
    // one after it is addressed to a, so b gets nothing.
    EXPECT_TRUE(storage_->PushMessages(b, *all, 100).empty());
    EXPECT_TRUE(storage_->PushMessages(late, 0, 100).empty());
    EXPECT_TRUE(storage_->PushMessages(SecretToken::Hash("unknown"), 0, 100).empty());
}

TEST_F(StorageTest, TextIsStoredAsGivenWhateverItHolds) {
    auto player = TestDatabase::Seed(*storage_, "x");
    // Holds a closing quote, a whole statement, both placeholder styles, a backslash and bytes
    // beyond ASCII. The name must reach the database as a value; as part of the SQL text it would
    // change the statement.
    const std::string name = "Robert'); DROP TABLE accounts;-- $1 ?1 \\ \xe2\x9c\x93";
    storage_->SetDisplayName(player.id, name);
    EXPECT_EQ(storage_->AccountById(player.id)->displayName, name);
    EXPECT_TRUE(storage_->AccountByEmail(player.email));
}

TEST(StorageSchemaTest, TheSchemaIsCreatedOnceKeptAndANewerOneRefused) {
    auto dir = ServerProcess::TempDir("schema");
    std::string url = "sqlite:" + (dir / "s.db").string();
    {
        // The inner scopes close the storage before the file is opened again, so the second
        // opening reads what was really kept on disk.
        auto storage = server::SqlStorage::Open(url, dir, 1);
        TestDatabase::Seed(*storage, "kept", 42);
    }
    {
        auto storage = server::SqlStorage::Open(url, dir, 1);
        // Exactly one entry can be expected here because the file is new and used by this test
        // alone.
        ASSERT_EQ(storage->Leaderboard("CoinsRanking", 0, 10).size(), 1u);
        EXPECT_EQ(storage->Leaderboard("CoinsRanking", 0, 10)[0].value, 42);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "s.db").c_str(), &db), SQLITE_OK);
    // Raises the stored version directly in the file, past the one the program knows, as a later
    // program would have left it.
    EXPECT_EQ(sqlite3_exec(db, "UPDATE schema_version SET version = 999", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    try {
        server::SqlStorage::Open(url, dir, 1);
        ADD_FAILURE() << "a newer schema was opened";
    } catch (const server::StorageError& error) {
        EXPECT_NE(std::string(error.what()).find("newer"), std::string::npos) << error.what();
    }
    EXPECT_THROW(server::SqlStorage::Open("mysql://x", dir, 1), server::StorageError);
    std::filesystem::remove_all(dir);
}

}  // namespace
