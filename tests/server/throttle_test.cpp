/*
 * Checks the two brakes on callers: LoginThrottle, which counts failed logins per key in the
 * database, and RequestLimiter, which holds its own allowance per key. Both are given the time as
 * an argument and answer with a delay or a wait, so the tests step through minutes without
 * sleeping.
 */
#include <gtest/gtest.h>

#include "server/login_throttle.h"
#include "server/request_limiter.h"
#include "server/server_process.h"
#include "server/test_database.h"

namespace {

using namespace std::chrono_literals;
using server::LoginThrottle;
using server::RequestLimiter;

// As the tests show: two failures go without delay, then delays start at 100 ms and are capped at
// 250 ms; the fifth failure locks for 60 s, and failures are forgotten after a window of 600 s.
const LoginThrottle::Policy kPolicy{2, 100ms, 250ms, 5, 60s, 600s};
constexpr std::int64_t kSecond = 1'000'000;

// The counts live in the test's database; each test has keys of its own.
class LoginThrottleTest : public ::testing::Test {
protected:
    // Declared before storage_, which is opened in this folder; members are initialized in the
    // order of declaration.
    std::filesystem::path dir_ = server_test::ServerProcess::TempDir("throttle");
    std::unique_ptr<server::Storage> storage_ = server_test::TestDatabase::Open(dir_);
    std::string a_ = server_test::TestDatabase::UniqueEmail("a");
    std::string b_ = server_test::TestDatabase::UniqueEmail("b");
    std::int64_t t_ = server_test::TestDatabase::NowMicros();

    ~LoginThrottleTest() override {
        // Closed by hand, since members are destroyed only after this body, when the folder would
        // already be gone.
        storage_.reset();
        std::filesystem::remove_all(dir_);
    }
};

TEST_F(LoginThrottleTest, FailuresAreSlowedThenTheKeyIsLocked) {
    LoginThrottle throttle(*storage_, kPolicy);
    const auto t = t_;
    EXPECT_EQ(throttle.Failed(a_, t), 0ms);
    EXPECT_EQ(throttle.Failed(a_, t), 0ms);
    EXPECT_EQ(throttle.Failed(a_, t), 100ms);
    EXPECT_EQ(throttle.Failed(a_, t), 200ms);
    EXPECT_EQ(throttle.LockedFor(a_, t), 0);
    throttle.Failed(a_, t);
    EXPECT_EQ(throttle.LockedFor(a_, t), 60);
    // The remaining lock is given in whole seconds: 60 at the start, 1 after 59 seconds, and 0
    // once the 60 are over.
    EXPECT_EQ(throttle.LockedFor(a_, t + 59 * kSecond), 1);
    EXPECT_EQ(throttle.LockedFor(b_, t), 0) << "other keys are not touched";
    EXPECT_EQ(throttle.LockedFor(a_, t + 60 * kSecond), 0);
}

TEST_F(LoginThrottleTest, DelaysAreCappedAndOldFailuresForgotten) {
    LoginThrottle::Policy policy = kPolicy;
    policy.lockAfter = 0;
    LoginThrottle throttle(*storage_, policy);
    const auto t = t_;
    for (int i = 0; i < 10; ++i) throttle.Failed(a_, t);
    // The eleventh failure still waits only 250 ms, however far the count has grown.
    EXPECT_EQ(throttle.Failed(a_, t), 250ms);
    EXPECT_EQ(throttle.LockedFor(a_, t), 0) << "a policy without a lock never locks";
    EXPECT_EQ(throttle.Failed(a_, t + 601 * kSecond), 0ms) << "a new window starts";
}

TEST_F(LoginThrottleTest, ASuccessClearsTheCountButNotALock) {
    LoginThrottle throttle(*storage_, kPolicy);
    const auto t = t_;
    for (int i = 0; i < 4; ++i) throttle.Failed(a_, t);
    throttle.Succeeded(a_, t);
    EXPECT_EQ(throttle.Failed(a_, t), 0ms);
    EXPECT_EQ(throttle.Failed(a_, t), 0ms) << "the four before the success count no more";
    // With the two above these make five failures since the success, which locks the key; the
    // success that follows must not lift that lock.
    for (int i = 0; i < 3; ++i) throttle.Failed(a_, t);
    throttle.Succeeded(a_, t);
    EXPECT_GT(throttle.LockedFor(a_, t), 0);
}

TEST_F(LoginThrottleTest, TwoServersOnOneDatabaseShareTheCounts) {
    LoginThrottle first(*storage_, kPolicy);
    // A second storage on the same database stands for another server, so the counts can meet only
    // in the database.
    auto other = server_test::TestDatabase::Open(dir_);
    LoginThrottle second(*other, kPolicy);
    for (int i = 0; i < 2; ++i) first.Failed(a_, t_);
    for (int i = 0; i < 2; ++i) second.Failed(a_, t_);
    EXPECT_EQ(first.Failed(a_, t_), 0ms) << "the fifth failure, wherever it came, locks";
    EXPECT_EQ(second.LockedFor(a_, t_), 60);
}

TEST(RequestLimiterTest, ABurstPassesThenWaitsForTheRefill) {
    RequestLimiter limiter(2, 3);
    auto t = RequestLimiter::Clock::time_point{} + 1000s;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", t), 0);
    // Two requests a second with a burst of three: the fourth would have to wait half a second,
    // which is rounded up to 1. After 500 ms one request is refilled, so one passes and the next
    // waits again.
    EXPECT_EQ(limiter.Take("a", t), 1);
    EXPECT_EQ(limiter.Take("b", t), 0);
    EXPECT_EQ(limiter.Take("a", t + 500ms), 0);
    EXPECT_EQ(limiter.Take("a", t + 500ms), 1);
}

TEST(RequestLimiterTest, RateZeroLimitsNothing) {
    RequestLimiter limiter(0, 1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(limiter.Take("a", RequestLimiter::Clock::now()), 0);
}

}  // namespace
