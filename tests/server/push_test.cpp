/*
 * Follows push messages from the operator's command line to a device that polls over HTTP. A
 * device first registers for a push token, with or without a player's session, then asks for
 * messages after a given id and may let the server hold the request until one arrives. The push
 * command runs as a separate process on the shared server's storage, so delivery has to cross from
 * one process to the other.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>

#include "server/shared_server.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ApiAnswer;
using server_test::SharedServer;
using server_test::TestDatabase;

// With an empty sessionToken the device belongs to no player. A missing pushToken gives an empty
// string, so the caller's own checks fail and no exception is thrown here.
std::string Register(const std::string& sessionToken = "") {
    auto answer = SharedServer::Client().Post("/v1/push/register", json::object(), sessionToken);
    EXPECT_EQ(answer.status, 200) << answer.text;
    return answer.body.value("pushToken", "");
}

// after is the id of the last message already seen; wait is how many seconds the server may hold
// the request, and 0 asks for an answer at once.
ApiAnswer Poll(const std::string& token, std::int64_t after, int wait) {
    return SharedServer::Client().Get("/v1/push/messages?pushToken=" + token + "&after=" + std::to_string(after) +
                                      "&wait=" + std::to_string(wait));
}

TEST(PushTest, AMessageSentByTheOperatorReachesAWaitingPoll) {
    std::string token = Register();
    ASSERT_EQ(token.size(), 64u);
    auto empty = Poll(token, 0, 0);
    ASSERT_EQ(empty.status, 200);
    EXPECT_EQ(empty.body["messages"], json::array());

    auto started = std::chrono::steady_clock::now();
    auto waiting = std::async(std::launch::async, [&] { return Poll(token, 0, 20); });
    // Lets the poll start waiting before the message exists; otherwise it might just find the
    // message already stored, and the wake-up would go untested.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    auto sent = SharedServer::Process().Command(
        {"push", "--title", "Daily bonus", "--body", "Come back for 500 coins!", "--data", "{\"coins\":500}"});
    ASSERT_EQ(sent.exitCode, 0) << sent.output;
    ApiAnswer got = waiting.get();
    // The poll could have waited 20 seconds, so an end within 10 means the message woke it.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "the poll ends on delivery";
    ASSERT_EQ(got.status, 200) << got.text;
    ASSERT_EQ(got.body["messages"].size(), 1u);
    const json& message = got.body["messages"][0];
    EXPECT_EQ(message["from"], SharedServer::kSenderId);
    EXPECT_EQ(message["title"], "Daily bonus");
    EXPECT_EQ(message["body"], "Come back for 500 coins!");
    EXPECT_EQ(message["data"], json({{"coins", 500}}));
    // after leaves out the given id itself, so a client that passes the last id it saw doesn't get
    // that message twice.
    EXPECT_EQ(Poll(token, message["id"], 0).body["messages"], json::array());
}

TEST(PushTest, AMessageToOneDeviceReachesOnlyIt) {
    auto player = TestDatabase::Seed(SharedServer::Storage(), "pushed");
    std::string mine = Register(player.token);
    std::string other = Register();
    std::int64_t start = 0;
    auto before = Poll(other, 0, 0);
    // Takes the highest id this device can see already, so that the check at the end looks at
    // later messages alone.
    for (const auto& m : before.body["messages"]) start = std::max<std::int64_t>(start, m["id"]);
    auto sent = SharedServer::Process().Command({"push", "--title", "Just you", "--body", "Hi", "--to", mine});
    ASSERT_EQ(sent.exitCode, 0) << sent.output;
    auto got = Poll(mine, 0, 5);
    ASSERT_EQ(got.body["messages"].size(), 1u);
    EXPECT_EQ(got.body["messages"][0]["title"], "Just you");
    EXPECT_EQ(Poll(other, start, 0).body["messages"], json::array());
}

TEST(PushTest, BadTokensAndBadCommandsAreRefused) {
    auto client = SharedServer::Client();
    // A token of the right length that was never issued, one with SQL punctuation, one that isn't
    // UTF-8 and none at all: they get the same answer, so it tells nothing about what was wrong.
    for (const std::string& query : {std::string("pushToken=") + std::string(64, 'a'), std::string("pushToken=%27%3B--"),
                                     std::string("pushToken=%FF"), std::string("")}) {
        auto answer = client.Get("/v1/push/messages?" + query);
        EXPECT_EQ(answer.status, 401) << query;
        EXPECT_EQ(answer.ErrorCode(), "unknown_push_token");
    }
    // A valid token, so that the 400s below can come from nothing but the bad numbers.
    std::string token = Register();
    for (const char* query : {"&after=-1", "&after=x", "&wait=-1", "&wait=1.5"})
        EXPECT_EQ(client.Get("/v1/push/messages?pushToken=" + token + query).status, 400) << query;
    // An unknown session is refused and not treated as a registration without a player.
    EXPECT_EQ(client.Post("/v1/push/register", json::object(), std::string(64, 'b')).status, 401);

    auto& process = SharedServer::Process();
    // One thing is wrong in each command: an unknown device, a malformed token, data that is an
    // array and not an object, a title that isn't UTF-8, and an empty title.
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"push", "--title", "T", "--body", "B", "--to", std::string(64, 'c')},
          {"push", "--title", "T", "--body", "B", "--to", "'; DROP TABLE push_tokens;--"},
          {"push", "--title", "T", "--body", "B", "--data", "[1]"},
          {"push", "--title", "bad\xff", "--body", "B"},
          {"push", "--title", "", "--body", "B"}}) {
        auto result = process.Command(command);
        EXPECT_NE(result.exitCode, 0) << result.output;
        EXPECT_NE(result.output.find("slots-server: "), std::string::npos) << result.output;
    }
    // This device was registered before the commands ran, so a message sent to everyone in spite
    // of the error would show up here.
    EXPECT_EQ(Poll(token, 0, 0).body["messages"], json::array());
}

}  // namespace
