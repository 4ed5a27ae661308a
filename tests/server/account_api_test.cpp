/*
 * Checks the account server from both ends: requests go in through an API client, and the effects
 * are read from later answers or straight from the server's storage. Most players are seeded
 * directly into storage, which yields an id and a live session token without going through
 * registration; only the registration test takes the full path. The tests reach one shared server,
 * so other players may be present. That is why they use unique e-mails, find players by id and put
 * lower bounds on list sizes and places instead of exact figures.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <sstream>

#include "server/secret_token.h"
#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ApiAnswer;
using server_test::SharedServer;
using server_test::TestDatabase;

// The highest score the tests seed. No 32-bit value can rank above it, so its holder is sure to be
// near the top whatever else is stored.
constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();

// Copies the stream's buffer as a whole, so spaces and line breaks are kept as they are.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(AccountApiTest, HealthNamesTheStorage) {
    auto answer = SharedServer::Client().Get("/v1/health");
    EXPECT_EQ(answer.status, 200);
    EXPECT_EQ(answer.body["status"], "ok");
    // The expected name follows the database given to the test run: sqlite when no URL is set,
    // postgresql otherwise.
    EXPECT_EQ(answer.body["storage"], TestDatabase::Url().empty() ? "sqlite" : "postgresql");
}

TEST(AccountApiTest, RegisterLogInUseAndEndSessions) {
    auto client = SharedServer::Client();
    // A fresh address for each run, since one left from an earlier run would be refused as taken.
    std::string email = TestDatabase::UniqueEmail("Reg");
    const std::string password = "s3cret-pass";
    auto reg = client.Post("/v1/register", {{"email", email}, {"password", password}, {"username", "Ann"},
                                            {"displayName", "Ann"}, {"requireBoth", true}, {"country", "de"}});
    ASSERT_EQ(reg.status, 200) << reg.text;
    // Registering already opens a session, so this token works without a login.
    std::string first = reg.body["sessionToken"];
    EXPECT_TRUE(server::SecretToken::WellFormed(first));
    EXPECT_EQ(reg.body["profile"]["displayName"], "Ann");
    // The country was sent as "de" and is kept in capitals.
    EXPECT_EQ(reg.body["profile"]["country"], "DE");
    std::string id = reg.body["playerId"];

    // Name and password differ here, so it is the address alone that causes the refusal.
    auto again = client.Post("/v1/register", {{"email", email}, {"password", "other-pass"}, {"username", "Bob"},
                                              {"displayName", "Bob"}, {"requireBoth", true}});
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.ErrorCode(), "email_taken");

    // The e-mail is matched whatever its case.
    std::string upper = email;
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF, which a plain char can hold.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto login = client.Post("/v1/login", {{"email", upper}, {"password", password}});
    ASSERT_EQ(login.status, 200) << login.text;
    EXPECT_EQ(login.body["playerId"], id);
    EXPECT_EQ(login.body["profile"]["displayName"], "Ann");
    std::string second = login.body["sessionToken"];
    // A login opens a further session beside the first. Both stay live, and the steps below rely
    // on having two.
    EXPECT_NE(first, second);

    auto me = client.Get("/v1/me", second);
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(me.body["playerId"], id);
    // The spaces around the name are trimmed, while the inner space and the four-byte UTF-8
    // character must survive. The first session renames and the second reads, which shows that the
    // name belongs to the account and not to the session.
    auto renamed = client.Post("/v1/profile/display-name", {{"displayName", "  Annie \xf0\x9f\x8e\xb0 "}}, first);
    ASSERT_EQ(renamed.status, 200) << renamed.text;
    EXPECT_EQ(renamed.body["displayName"], "Annie \xf0\x9f\x8e\xb0");
    EXPECT_EQ(client.Get("/v1/me", second).body["profile"]["displayName"], "Annie \xf0\x9f\x8e\xb0");

    // Logging out ends just the session whose token is sent: the first is then refused for reading
    // and writing, the second goes on with both.
    EXPECT_EQ(client.Post("/v1/logout", json::object(), first).status, 200);
    EXPECT_EQ(client.Get("/v1/me", first).status, 401);
    // The nested braces build an array holding one object: {"statistics": [{"name":
    // "CoinsRanking", "value": 5}]}. Taking a pair away would change the shape of the body.
    json update = {{"statistics", {{{"name", "CoinsRanking"}, {"value", 5}}}}};
    EXPECT_EQ(client.Post("/v1/statistics", update, first).status, 401);
    EXPECT_EQ(client.Get("/v1/me", second).status, 200) << "other sessions stay";
    EXPECT_EQ(client.Post("/v1/statistics", update, second).status, 200);

    // Kept: an argon2id hash of at least 19 MiB and two passes; the password
    // itself neither in storage nor in the log.
    std::string lower = email;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Storage is asked directly with the address in lower case, the form in which the account is
    // kept.
    auto account = SharedServer::Storage().AccountByEmail(lower);
    ASSERT_TRUE(account);
    // rfind with position 0 tests for a prefix. Memory is given in KiB, so 19 MiB is 19 * 1024 =
    // 19456, and t=2 is the two passes. The prefix pins these exact settings, so a change of cost
    // has to be made here too; the salt and hash after it are left open.
    EXPECT_EQ(account->passwordHash.rfind("$argon2id$v=19$m=19456,t=2,", 0), 0u) << account->passwordHash;
    EXPECT_EQ(account->passwordHash.find(password), std::string::npos);
    EXPECT_EQ(ReadFile(SharedServer::Process().DataDir() / "server.log").find(password), std::string::npos);
}

TEST(AccountApiTest, AStatisticChangesOnlyForTheCaller) {
    auto& storage = SharedServer::Storage();
    auto me = TestDatabase::Seed(storage, "me", 10);
    auto other = TestDatabase::Seed(storage, "other", 20);
    auto client = SharedServer::Client();
    // The body names the other player twice, at the top and inside the entry. Neither may count:
    // the session token alone decides whose value changes.
    json body = {{"playerId", std::to_string(other.id)},
                 {"statistics", {{{"name", "CoinsRanking"}, {"value", 777}, {"playerId", std::to_string(other.id)}}}}};
    EXPECT_EQ(client.Post("/v1/statistics", body, me.token).status, 200);
    EXPECT_EQ(storage.Statistic(me.id, "CoinsRanking"), 777);
    EXPECT_EQ(storage.Statistic(other.id, "CoinsRanking"), 20);
    // This player has no score yet, so the update must create one, and a negative value is
    // accepted.
    auto first = TestDatabase::Seed(storage, "new");
    EXPECT_EQ(client.Post("/v1/statistics", {{"statistics", {{{"name", "CoinsRanking"}, {"value", -5}}}}}, first.token)
                  .status,
              200);
    EXPECT_EQ(storage.Statistic(first.id, "CoinsRanking"), -5);
}

TEST(AccountApiTest, TheLeaderboardListsTheTopWithNamesAndCountries) {
    auto& storage = SharedServer::Storage();
    auto gold = TestDatabase::Seed(storage, "Gold", kTop, "x", "FR");
    // Silver and Bronze tie on purpose, and Silver is seeded first, which decides their order
    // below. Silver also has no country, for the check that the field is left out.
    auto silver = TestDatabase::Seed(storage, "Silver", kTop - 1);
    auto bronze = TestDatabase::Seed(storage, "Bronze", kTop - 1, "x", "JP");
    auto client = SharedServer::Client();
    auto board = client.Get("/v1/leaderboard?statistic=CoinsRanking&start=0&max=100", silver.token);
    ASSERT_EQ(board.status, 200) << board.text;
    const auto& entries = board.body["entries"];
    ASSERT_GE(entries.size(), 3u);
    // Collected by player id, so that the three can be found wherever the rows of other players
    // fall between them.
    std::map<std::string, json> mine;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Positions count from 0, so on a page that starts at 0 they equal the index.
        EXPECT_EQ(entries[i]["position"], i);
        if (i > 0) {
            EXPECT_LE(entries[i]["value"], entries[i - 1]["value"]);
        }
        mine[entries[i]["playerId"]] = entries[i];
    }
    json g = mine[std::to_string(gold.id)], s = mine[std::to_string(silver.id)], b = mine[std::to_string(bronze.id)];
    EXPECT_EQ(g["displayName"], "Gold");
    EXPECT_EQ(g["country"], "FR");
    EXPECT_EQ(g["value"], kTop);
    EXPECT_FALSE(s.contains("country")) << "an unknown country is left out";
    EXPECT_LT(g["position"], s["position"]);
    EXPECT_LT(s["position"], b["position"]) << "equal values: the earlier first";

    // Positions are those of the whole board, not of the page: with start=1 the first entry is at
    // position 1 and is the second of the full list.
    auto page = client.Get("/v1/leaderboard?statistic=CoinsRanking&start=1&max=2", silver.token);
    ASSERT_EQ(page.body["entries"].size(), 2u);
    EXPECT_EQ(page.body["entries"][0]["position"], 1);
    EXPECT_EQ(page.body["entries"][0]["playerId"], entries[1]["playerId"]);

    // Each query breaks one rule: an unknown statistic, a max outside 1 to 100, a start that is
    // negative or no number. The escapes decode to a semicolon, a quote and a byte that is not
    // valid UTF-8, and the last start has 20 digits, too many for a 64-bit integer.
    for (const char* query : {"?statistic=Other", "?statistic=CoinsRanking&max=101", "?statistic=CoinsRanking&max=0",
                              "?statistic=CoinsRanking&start=-1", "?statistic=CoinsRanking&start=abc",
                              "?statistic=CoinsRanking&start=1%3BDROP", "?statistic=%FF",
                              "?statistic=CoinsRanking%27--", "?statistic=CoinsRanking&start=99999999999999999999"}) {
        auto refused = client.Get(std::string("/v1/leaderboard") + query, silver.token);
        EXPECT_EQ(refused.status, 400) << query;
        EXPECT_FALSE(refused.body["error"]["message"].get<std::string>().empty()) << query;
    }
    // The query is valid here, so only the absent session can be the cause of the refusal.
    EXPECT_EQ(client.Get("/v1/leaderboard?statistic=CoinsRanking").status, 401);
}

TEST(AccountApiTest, AroundMeGivesThePlayersPlaceAndItsNeighboursPastTheTop) {
    auto& storage = SharedServer::Storage();
    auto client = SharedServer::Client();
    // 120 players above, a few below: the player is past the top 100.
    std::int64_t t = TestDatabase::NowMicros();
    // The scores lie close to the two ends of the 32-bit range, so that players from other tests,
    // with ordinary scores, fall between the 120 and this player and not among the neighbours
    // below.
    for (int i = 0; i < 120; ++i) storage.SetStatistic(TestDatabase::Seed(storage, "Above").id, "CoinsRanking", 2'000'000'000, t);
    auto me = TestDatabase::Seed(storage, "Middle");
    storage.SetStatistic(me.id, "CoinsRanking", -2'000'000'000, t);
    for (int i = 0; i < 3; ++i) storage.SetStatistic(TestDatabase::Seed(storage, "Below").id, "CoinsRanking", -2'000'000'001, t);

    auto around = client.Get("/v1/leaderboard/around-me?statistic=CoinsRanking&max=5", me.token);
    ASSERT_EQ(around.status, 200) << around.text;
    std::int64_t position = around.body["position"];
    // With 120 players above, the place counted from 0 is at least 120; others on the shared board
    // can only push it further down.
    EXPECT_GE(position, 120);
    const auto& entries = around.body["entries"];
    // Five entries centred on the player are two above, the player at index 2 and two below. At
    // position 120 they would be 118 to 122, and the three players seeded below make sure that the
    // lower side is filled.
    ASSERT_EQ(entries.size(), 5u) << around.text;
    EXPECT_EQ(entries[2]["playerId"], std::to_string(me.id)) << "the player is in the middle";
    EXPECT_EQ(entries[2]["position"], position);
    EXPECT_EQ(entries[2]["displayName"], "Middle");
    // Places run on without gaps, even among players with equal scores. The get<int>() is needed
    // because a json value can't be added to directly.
    for (std::size_t i = 1; i < entries.size(); ++i) EXPECT_EQ(entries[i]["position"], entries[i - 1]["position"].get<int>() + 1);
    // Feeding the place back as start must find the same player, which holds only if both calls
    // sort ties alike.
    auto page = client.Get("/v1/leaderboard?statistic=CoinsRanking&max=1&start=" + std::to_string(position), me.token);
    EXPECT_EQ(page.body["entries"][0]["playerId"], std::to_string(me.id)) << "the same place as the leaderboard's";

    // Having no score is not an error: the call succeeds with a null position and an empty list.
    auto nobody = TestDatabase::Seed(storage, "NoScore");
    auto none = client.Get("/v1/leaderboard/around-me?statistic=CoinsRanking", nobody.token);
    ASSERT_EQ(none.status, 200);
    EXPECT_TRUE(none.body["position"].is_null());
    EXPECT_EQ(none.body["entries"], json::array());
    EXPECT_EQ(client.Get("/v1/leaderboard/around-me?statistic=CoinsRanking").status, 401);
    EXPECT_EQ(client.Get("/v1/leaderboard/around-me?statistic=Other", me.token).ErrorCode(), "unknown_statistic");
    EXPECT_EQ(client.Get("/v1/leaderboard/around-me?statistic=CoinsRanking&max=101", me.token).status, 400);
}

TEST(AccountApiTest, OnlyALiveSessionTokenOpensTheAccount) {
    auto& storage = SharedServer::Storage();
    auto player = TestDatabase::Seed(storage, "victim", 1234);
    std::int64_t now = TestDatabase::NowMicros();
    std::string expired = server::SecretToken::Generate();
    // The session is stored like a live one but ended a microsecond before now, so its expiry is
    // the only ground for refusing it.
    storage.CreateSession(server::SecretToken::Hash(expired), player.id, now - 10, now - 1);
    std::string hashAsToken = server::SecretToken::Hash(player.token);  // a leaked database row
    auto client = SharedServer::Client();
    struct Call {
        const char* method;
        const char* path;
    };
    // Apart from the hash, which would itself be hashed before the lookup and match nothing, these
    // are a missing token, a malformed one, a well-formed one that was never stored, an expired
    // one, a live one with a character added, and a text with quotes that must be treated as plain
    // data.
    for (const std::string& token : {std::string(""), std::string("nonsense"), server::SecretToken::Generate(), expired,
                                     hashAsToken, player.token + "0", std::string("' OR '1'='1")}) {
        for (Call call : {Call{"GET", "/v1/me"}, Call{"GET", "/v1/leaderboard?statistic=CoinsRanking"},
                          Call{"POST", "/v1/statistics"}, Call{"POST", "/v1/profile/display-name"},
                          Call{"POST", "/v1/logout"}}) {
            // A body the call would refuse is not looked at before the session.
            for (const json& body : {json{{"statistics", {{{"name", "CoinsRanking"}, {"value", 1}}}}, {"displayName", "hacked"}},
                                     json{{"statistics", "none"}}}) {
                // A GET carries no body, so for those paths both rounds send the same request.
                ApiAnswer answer = std::string(call.method) == "GET" ? client.Get(call.path, token)
                                                                     : client.Post(call.path, body, token);
                EXPECT_EQ(answer.status, 401) << call.path << " with " << token << ": " << body.dump();
                EXPECT_EQ(answer.ErrorCode(), "unauthorized");
            }
        }
    }
    // None of the refused calls may have left a trace: score and name are as seeded. The real
    // token still works too, so no refused logout ended the player's session.
    EXPECT_EQ(storage.Statistic(player.id, "CoinsRanking"), 1234);
    EXPECT_EQ(storage.AccountById(player.id)->displayName, "victim");
    EXPECT_EQ(client.Get("/v1/me", player.token).status, 200);
}

}  // namespace
