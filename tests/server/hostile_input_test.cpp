/*
 * Sends malformed, mistyped, oversized and misleading requests and expects each to be refused
 * cleanly or kept as plain text. Every test starts with a freshly seeded player, and most end by
 * checking that this account is untouched. Send and BodyText build bodies that a JSON library
 * would not write, and ExpectRefused holds what all refusals have in common. The last test covers
 * the growing delay and the lock after repeated wrong passwords.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "server/password_hasher.h"
#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ApiAnswer;
using server_test::SeededPlayer;
using server_test::SharedServer;
using server_test::TestDatabase;

// At 28 characters this still passes as a display name, which SqlInTextIsKeptAsText needs; a name
// of 33 is refused below.
const std::string kSql = "x'); DROP TABLE accounts; --";
// Neither 0xff nor 0xfe can occur in valid UTF-8, and 0xc0 0xaf is a forbidden overlong form.
const std::string kBadUtf8 = "ab\xff\xfe\xc0\xaf";
// Stands in a JSON body for a text of invalid UTF-8, which a JSON library
// will not write: Send puts the raw bytes in its place.
const std::string kBadUtf8Field = "@invalid-utf8@";

std::string BodyText(const json& body) {
    // The marker is plain ASCII, so dump writes it unchanged and it can be found again in the
    // text. The bytes put in its place do not contain the marker, so the loop ends.
    std::string text = body.dump();
    for (auto at = text.find(kBadUtf8Field); at != std::string::npos; at = text.find(kBadUtf8Field))
        text.replace(at, kBadUtf8Field.size(), kBadUtf8);
    return text;
}

ApiAnswer Send(server_test::ApiClient& client, const std::string& path, const json& body,
               const std::string& token = "") {
    return client.PostRaw(path, BodyText(body), "application/json", token);
}

// A refusal as the game shows it: a 4xx with a code and a message.
void ExpectRefused(const ApiAnswer& answer, int status, const std::string& what) {
    EXPECT_EQ(answer.status, status) << what << ": " << answer.text;
    // An ASSERT leaves just this helper. It keeps the lines below from looking for an error inside
    // something that is not an object.
    ASSERT_TRUE(answer.body.is_object()) << what << ": " << answer.text;
    EXPECT_FALSE(answer.ErrorCode().empty()) << what;
    EXPECT_FALSE(answer.body["error"].value("message", "").empty()) << what;
    // The message must not pass on the database's own error text.
    EXPECT_EQ(answer.text.find("SQL"), std::string::npos) << what;
    EXPECT_EQ(answer.text.find("sqlite"), std::string::npos) << what;
}

class HostileInputTest : public ::testing::Test {
protected:
    // Runs before each test, so each has a victim of its own with the score 4242.
    void SetUp() override { victim_ = TestDatabase::Seed(SharedServer::Storage(), "Victim", 4242); }

    // The victim's account exactly as it was, and no account for e-mail.
    void ExpectNothingChanged(const std::string& email = "") {
        // Reads storage directly, because an answer alone would not show a write made before the
        // refusal. The hash "x" is what a player seeded without a password hash has.
        auto& storage = SharedServer::Storage();
        auto account = storage.AccountById(victim_.id);
        ASSERT_TRUE(account);
        EXPECT_EQ(account->displayName, "Victim");
        EXPECT_EQ(account->passwordHash, "x");
        EXPECT_EQ(storage.Statistic(victim_.id, "CoinsRanking"), 4242);
        // The session must still open the account, so a refused request may not end it either.
        EXPECT_EQ(SharedServer::Client().Get("/v1/me", victim_.token).status, 200);
        if (!email.empty()) {
            EXPECT_FALSE(storage.AccountByEmail(email)) << email;
        }
    }

    // A complete registration. The cases below spoil one field at a time, so a refusal can be put
    // down to that field.
    json Registration(const std::string& email) {
        return {{"email", email}, {"password", "secret1"}, {"username", "Name"}, {"displayName", "Name"},
                {"requireBoth", true}};
    }

    SeededPlayer victim_;
};

TEST_F(HostileInputTest, BrokenBodiesAreRefusedEverywhere) {
    auto client = SharedServer::Client();
    for (const char* path : {"/v1/register", "/v1/login", "/v1/recovery", "/v1/recover", "/v1/profile/display-name",
                             "/v1/statistics", "/v1/push/register"}) {
        // Covers unfinished JSON, valid JSON that is not an object, invalid UTF-8, a lone
        // surrogate and text after the end. The explicit length 8 keeps the zero byte after the 7
        // characters of {"a":1}; without it the string would stop there and be valid JSON.
        for (const std::string& body : {std::string("{bad"), std::string("[]"), std::string("null"), std::string("\"x\""),
                                        std::string("{\"email\":\"a@b.co\""), std::string("{\"a\":\"") + kBadUtf8 + "\"}",
                                        std::string("{\"a\":\"\\ud800\"}"), std::string("{\"a\":1}\x00", 8),
                                        std::string("\xef\xbb\xbf{}{}")}) {
            // The token is sent on every path, so those that need a session refuse the body with
            // 400 and not the caller with 401.
            auto answer = client.PostRaw(path, body, "application/json", victim_.token);
            ExpectRefused(answer, 400, std::string(path) + " " + body);
        }
    }
    ExpectNothingChanged();
}

TEST_F(HostileInputTest, FieldsOfTheWrongTypeOrFormAreRefused) {
    auto client = SharedServer::Client();
    // One address serves all cases. None may create an account, so the check after the loop finds
    // any that slipped through.
    std::string email = TestDatabase::UniqueEmail("typed");
    auto registration = [&](const char* field, json value) {
        json body = Registration(email);
        body[field] = std::move(value);
        return body;
    };
    // The last case leaves out both names while requireBoth is true. The others replace one field
    // by a wrong type, a wrong length or a forbidden character, such as the line break in "a\nb".
    for (const json& body : {registration("email", 5), registration("email", kSql), registration("email", kBadUtf8Field),
                             registration("email", json::array({email})), registration("password", json::array()), registration("password", kBadUtf8Field),
                             registration("username", kBadUtf8Field), registration("displayName", kBadUtf8Field),
                             registration("country", kBadUtf8Field),
                             registration("password", "12345"), registration("password", std::string(300, 'p')),
                             registration("username", json::object()), registration("displayName", true),
                             registration("displayName", std::string(33, 'n')), registration("displayName", "a\nb"),
                             registration("displayName", ""), registration("requireBoth", "yes"),
                             registration("country", 12), registration("country", "DEU"), registration("country", kSql),
                             json{{"email", email}, {"password", "secret1"}, {"requireBoth", true}}}) {
        ExpectRefused(Send(client, "/v1/register", body), 400, body.dump());
    }
    ExpectNothingChanged(email);

    auto statistic = [](json value) { return json{{"statistics", {{{"name", "CoinsRanking"}, {"value", value}}}}}; };
    // 2147483648 and -2147483649 lie one step outside the 32-bit range, and 18446744073709551615
    // would turn into -1 if it were narrowed to a signed type. In the last case a good entry comes
    // before a bad one: the request must fail as a whole, and a score of 1 instead of 4242 would
    // show that the first entry had been written.
    for (const json& body : {statistic("5"), statistic(1.5), statistic(2147483648LL), statistic(-2147483649LL),
                             statistic(true), statistic(nullptr), statistic(18446744073709551615ULL), statistic(kSql),
                             statistic(kBadUtf8Field), json{{"statistics", {{{"name", kBadUtf8Field}, {"value", 1}}}}},
                             json{{"statistics", {{{"name", "Other"}, {"value", 1}}}}},
                             json{{"statistics", {{{"name", kSql}, {"value", 1}}}}},
                             json{{"statistics", {{{"value", 1}}}}}, json{{"statistics", json::object()}},
                             json{{"statistics", json::array()}}, json{{"statistics", {5}}},
                             json{{"statistics", {{{"name", "CoinsRanking"}, {"value", 1}},
                                                  {{"name", "CoinsRanking"}, {"value", "bad"}}}}}}) {
        ExpectRefused(Send(client, "/v1/statistics", body, victim_.token), 400, body.dump());
    }
    // The last body is an empty object, so a missing name is refused like a wrong one.
    for (const json& body : {json{{"displayName", 5}}, json{{"displayName", kBadUtf8Field}}, json{{"displayName", "\x01x"}},
                             json{{"displayName", std::string(200, 'n')}}, json::object()}) {
        ExpectRefused(Send(client, "/v1/profile/display-name", body, victim_.token), 400, body.dump());
    }
    // These expect 400, not 401: a login that is badly formed is told apart from one with a wrong
    // password.
    for (const json& body : {json{{"email", 5}, {"password", "secret1"}}, json{{"email", kSql}, {"password", "x"}},
                             json{{"email", victim_.email}}, json{{"email", victim_.email}, {"password", 123456}},
                             json{{"email", kBadUtf8Field}, {"password", "secret1"}},
                             json{{"email", victim_.email}, {"password", kBadUtf8Field}}}) {
        ExpectRefused(Send(client, "/v1/login", body), 400, body.dump());
    }
    ExpectNothingChanged();
}

TEST_F(HostileInputTest, SqlInTextIsKeptAsText) {
    auto client = SharedServer::Client();
    // A second player takes the new name, so the victim can still serve as proof that nothing else
    // changed.
    auto player = TestDatabase::Seed(SharedServer::Storage(), "plain");
    auto answer = client.Post("/v1/profile/display-name", {{"displayName", kSql}}, player.token);
    ASSERT_EQ(answer.status, 200) << answer.text;
    EXPECT_EQ(answer.body["displayName"], kSql);
    EXPECT_EQ(SharedServer::Storage().AccountById(player.id)->displayName, kSql);
    // As a password the text is well formed and merely wrong, hence 401.
    ExpectRefused(client.Post("/v1/login", {{"email", victim_.email}, {"password", kSql}}), 401, "sql password");
    ExpectNothingChanged();
}

TEST_F(HostileInputTest, OversizedBodiesAreRefused) {
    auto client = SharedServer::Client();
    // 102400 letters and 18 characters around them make 102418 bytes. A name of 200 letters gets
    // 400 above, so 413 shows that the size is what was refused.
    std::string huge = "{\"displayName\":\"" + std::string(100 * 1024, 'a') + "\"}";
    ExpectRefused(client.PostRaw("/v1/profile/display-name", huge, "application/json", victim_.token), 413, "100 KiB");
    ExpectRefused(client.PostRaw("/v1/register", huge, "application/json"), 413, "100 KiB");
    ExpectRefused(client.Get("/v1/nothing-here"), 404, "unknown path");
    ExpectNothingChanged();
}

TEST_F(HostileInputTest, APathCannotForgeALineOfTheLog) {
    auto client = SharedServer::Client();
    // Decoded, %0D%0A is a line break and %20 a space. Written to the log as they are, they would
    // start a new line with "POST /v1/forged 200".
    ExpectRefused(client.Get("/v1/nothing%0D%0APOST%20/v1/forged%20200"), 404, "a path with a line break");
    std::ifstream log(SharedServer::Process().DataDir() / "server.log");
    std::string line;
    while (std::getline(log, line)) EXPECT_NE(line.rfind("POST /v1/forged", 0), 0u) << line;
}

TEST_F(HostileInputTest, GuessingPasswordsIsSlowedThenRefusedForAWhile) {
    // One real hash: the account must be able to log in.
    server::PasswordHasher hasher;
    // Seeded players otherwise have "x" as their hash, which would not do for a test that has to
    // know the right password.
    auto target = TestDatabase::Seed(SharedServer::Storage(), "target", std::nullopt, hasher.Hash("right-one"));
    auto client = SharedServer::Client();
    auto attempt = [&](const std::string& password) {
        auto start = std::chrono::steady_clock::now();
        auto answer = client.Post("/v1/login", {{"email", target.email}, {"password", password}});
        // The time covers the whole request, hashing included. The checks below set lower bounds
        // only, so a slow machine does not break them.
        return std::make_pair(answer, std::chrono::steady_clock::now() - start);
    };
    ExpectRefused(attempt("guess-1").first, 401, "first guess");
    // The second and third guesses are sent just to raise the count of failures, so their answers
    // are not looked at. Removing one would shift every expectation that follows.
    attempt("guess-2");
    attempt("guess-3");
    auto [slowAnswer, slowTime] = attempt("guess-4");
    ExpectRefused(slowAnswer, 401, "fourth guess");
    EXPECT_GE(slowTime, std::chrono::milliseconds(250)) << "the fourth failure is answered late";
    // The bound doubles from 250 ms for the fourth failure to 500 ms for the fifth.
    EXPECT_GE(attempt("guess-5").second, std::chrono::milliseconds(500)) << "and the fifth later still";
    ExpectRefused(attempt("guess-6").first, 401, "sixth guess");
    // Six failures are answered with 401, and the seventh attempt meets the lock.
    auto [locked, lockedTime] = attempt("guess-7");
    ExpectRefused(locked, 429, "locked");
    // stoi throws on an empty string, so a missing Retry-After header fails the test as well.
    EXPECT_GE(std::stoi(locked.Header("Retry-After")), 1);
    // The right password gets the same 429, so the lock does not reveal that the guess was
    // correct.
    ExpectRefused(attempt("right-one").first, 429, "even the right password waits");
    EXPECT_FALSE(SharedServer::Storage().SessionAccount("", TestDatabase::NowMicros()));
    ExpectNothingChanged();
}

}  // namespace
