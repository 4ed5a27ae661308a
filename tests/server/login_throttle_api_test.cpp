#include <gtest/gtest.h>
#include <httplib.h>

#include <future>
#include <nlohmann/json.hpp>
#include <vector>

#include "server/password_hasher.h"
#include "server/server_process.h"
#include "server/test_database.h"

namespace {

using nlohmann::json;
using server_test::ServerProcess;
using server_test::TestDatabase;

// A status of 0 means that no HTTP answer arrived; the texts stay empty when the answer has no
// error or no Retry-After.
struct Answer {
    int status = 0;
    std::string code;
    std::string message;
    std::string retryAfter;
};

// Logins through a trusted proxy, so that each can come from an address of its own.
class LoginThrottleApiTest : public ::testing::Test {
protected:
    // Each call makes its own client, so the tests can run it from many threads at once.
    Answer Login(const std::string& email, const std::string& password, const std::string& from) {
        httplib::Client client(process_.Host(), process_.Port());
        client.set_read_timeout(30);
        auto res = client.Post("/v1/login", {{"X-Forwarded-For", from}},
                               json{{"email", email}, {"password", password}}.dump(), "application/json");
        Answer answer;
        if (!res) return answer;
        answer.status = res->status;
        // Parsing without exceptions yields a discarded value for a body that is not JSON, and the
        // is_object test then skips it.
        auto body = json::parse(res->body, nullptr, false);
        if (body.is_object() && body.contains("error")) {
            answer.code = body["error"].value("code", "");
            answer.message = body["error"].value("message", "");
        }
        answer.retryAfter = res->get_header_value("Retry-After");
        return answer;
    }

    // The answers of n wrong passwords sent at once from one address.
    std::vector<Answer> Guesses(const std::string& email, const std::string& from, int n) {
        // Every login is started before the first result is awaited; calling get inside the first
        // loop would send them one after another.
        std::vector<std::future<Answer>> pending;
        for (int i = 0; i < n; ++i)
            pending.push_back(std::async(std::launch::async, [=, this] { return Login(email, "wrong-" + std::to_string(i), from); }));
        std::vector<Answer> answers;
        for (auto& answer : pending) answers.push_back(answer.get());
        return answers;
    }

    // The order of these members matters: the storage needs the running server's data folder, and
    // the owner needs both the storage and the hasher.
    ServerProcess process_{{"--rate", "0", "--trusted-proxy", "127.0.0.1"}};
    std::unique_ptr<server::Storage> storage_ = TestDatabase::Open(process_.DataDir());
    server::PasswordHasher hasher_;
    server_test::SeededPlayer owner_ = TestDatabase::Seed(*storage_, "Owner", std::nullopt, hasher_.Hash("right-one"));
};

TEST_F(LoginThrottleApiTest, SixAddressesCannotLockTheOwnerOut) {
    std::vector<std::future<std::vector<Answer>>> attackers;
    for (int a = 0; a < 6; ++a)
        attackers.push_back(std::async(std::launch::async, [this, a] {
            std::vector<Answer> answers;
            // The seven guesses of one address run in sequence, so index 5 is its sixth failure
            // and index 6 the first refusal.
            for (int i = 0; i < 7; ++i) answers.push_back(Login(owner_.email, "guess", "198.51.100." + std::to_string(a)));
            return answers;
        }));
    for (auto& attacker : attackers) {
        auto answers = attacker.get();
        EXPECT_EQ(answers[5].status, 401);
        EXPECT_EQ(answers[6].status, 429) << "each guessing address is locked out of the account";
        EXPECT_EQ(answers[6].code, "too_many_logins");
    }
    // By now the account has 6 x 6 = 36 failed logins, but none from this address, so the right
    // password still works.
    Answer owner = Login(owner_.email, "right-one", "203.0.113.9");
    EXPECT_EQ(owner.status, 200) << owner.code << " " << owner.message;
    EXPECT_EQ(Login(owner_.email, "right-one", "198.51.100.0").status, 429) << "not from a guessing address";
}

TEST_F(LoginThrottleApiTest, ThirtyFailuresFromOneAddressAcrossManyEmailsLockTheAddress) {
    std::vector<std::future<Answer>> pending;
    // Each email fails once, so no single account comes near its limit of six and only the total
    // for the address can lock.
    for (int i = 0; i < 30; ++i)
        pending.push_back(std::async(std::launch::async, [this, i] {
            return Login(TestDatabase::UniqueEmail("nobody" + std::to_string(i)), "wrong", "198.51.100.77");
        }));
    for (auto& answer : pending) EXPECT_EQ(answer.get().status, 401);
    Answer locked = Login(owner_.email, "right-one", "198.51.100.77");
    EXPECT_EQ(locked.status, 429) << "the address is refused for a while, whatever the account";
    EXPECT_EQ(locked.code, "too_many_logins");
    ASSERT_FALSE(locked.retryAfter.empty());
    int seconds = std::stoi(locked.retryAfter);
    // The wait is at most 300 s; the lower bound leaves room for the time that passes between the
    // lock and this login.
    EXPECT_GT(seconds, 200);
    EXPECT_LE(seconds, 300);
    EXPECT_EQ(locked.message, "too many attempts, try again in " + locked.retryAfter + " s");
    EXPECT_EQ(Login(owner_.email, "right-one", "198.51.100.78").status, 200) << "other addresses are not touched";
}

TEST_F(LoginThrottleApiTest, AGoodLoginForgetsTheAccountsEarlierFailures) {
    const std::string from = "198.51.100.5";
    // Five is one short of the six failures that lock. The whole test makes 5 + 5 + 6 = 16, well
    // below the 30 that would lock the address itself.
    for (const auto& answer : Guesses(owner_.email, from, 5)) EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(Login(owner_.email, "right-one", from).status, 200);
    for (const auto& answer : Guesses(owner_.email, from, 5))
        EXPECT_EQ(answer.status, 401) << "the five before the good login count no more";
    EXPECT_EQ(Login(owner_.email, "right-one", from).status, 200);
    // Without a good login between them, the sixth failure locks.
    for (const auto& answer : Guesses(owner_.email, from, 6)) EXPECT_EQ(answer.status, 401);
    EXPECT_EQ(Login(owner_.email, "right-one", from).status, 429);
}

TEST_F(LoginThrottleApiTest, TwoServersOnOneDatabaseGiveNoMoreAttempts) {
    std::vector<std::string> sameStorage;
    if (TestDatabase::Url().empty())
        sameStorage = {"--db", "sqlite:" + (process_.DataDir() / "slots-server.db").string()};
    sameStorage.insert(sameStorage.end(), {"--rate", "0", "--trusted-proxy", "127.0.0.1"});
    ServerProcess second(sameStorage);
    const std::string from = "198.51.100.9";
    // Three failures here and three on the second server make six, which locks only if both count
    // in the shared database.
    for (const auto& answer : Guesses(owner_.email, from, 3)) EXPECT_EQ(answer.status, 401);
    httplib::Client other(second.Host(), second.Port());
    other.set_read_timeout(30);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(other.Post("/v1/login", {{"X-Forwarded-For", from}},
                             json{{"email", owner_.email}, {"password", "wrong"}}.dump(), "application/json")
                      ->status,
                  401);
    EXPECT_EQ(Login(owner_.email, "right-one", from).status, 429) << "six failures across two servers lock";
}

}  // namespace
