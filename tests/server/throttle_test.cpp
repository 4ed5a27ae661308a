/*
 * Tests the login throttle and the request limiter with made-up times passed to each call, so
 * delays, locks and refills are checked without sleeping.
 */
#include <gtest/gtest.h>

#include "server/login_throttle.h"
#include "server/request_limiter.h"

namespace {

using namespace std::chrono_literals;
using server::LoginThrottle;
using server::RequestLimiter;

// Two failures are free, then the delay starts at 100 ms and doubles up to 250 ms. The fifth
// failure locks the key for 60 s, and failures are forgotten after 600 s.
const LoginThrottle::Policy kPolicy{2, 100ms, 250ms, 5, 60s, 600s};

TEST(LoginThrottleTest, FailuresAreSlowedThenTheKeyIsLocked) {
    LoginThrottle throttle(kPolicy);
    auto t = LoginThrottle::Clock::time_point{} + 1000s;
    EXPECT_EQ(throttle.Failed("a", t), 0ms);
    EXPECT_EQ(throttle.Failed("a", t), 0ms);
    EXPECT_EQ(throttle.Failed("a", t), 100ms);
    EXPECT_EQ(throttle.Failed("a", t), 200ms);
    EXPECT_EQ(throttle.LockedFor("a", t), 0);
    throttle.Failed("a", t);
    EXPECT_EQ(throttle.LockedFor("a", t), 60);
    EXPECT_EQ(throttle.LockedFor("a", t + 59s), 1);
    EXPECT_EQ(throttle.LockedFor("b", t), 0) << "other keys are not touched";
    EXPECT_EQ(throttle.LockedFor("a", t + 60s), 0);
}

TEST(LoginThrottleTest, DelaysAreCappedAndOldFailuresForgotten) {
    LoginThrottle::Policy policy = kPolicy;
    // Raised so that the eleven failures below meet the cap and not the lock.
    policy.lockAfter = 100;
    LoginThrottle throttle(policy);
    auto t = LoginThrottle::Clock::time_point{} + 1000s;
    for (int i = 0; i < 10; ++i) throttle.Failed("a", t);
    // Doubling alone would have reached 25600 ms by the eleventh failure.
    EXPECT_EQ(throttle.Failed("a", t), 250ms);
    EXPECT_EQ(throttle.Failed("a", t + 601s), 0ms) << "a new window starts";
}

TEST(LoginThrottleTest, ASuccessClearsTheCountButNotALock) {
    LoginThrottle throttle(kPolicy);
    auto t = LoginThrottle::Clock::time_point{} + 1000s;
    for (int i = 0; i < 4; ++i) throttle.Failed("a", t);
    throttle.Succeeded("a", t);
    // Without the success this would be the fifth failure, which locks; 0 ms shows that the count
    // began again.
    EXPECT_EQ(throttle.Failed("a", t), 0ms);
    for (int i = 0; i < 5; ++i) throttle.Failed("a", t);
    throttle.Succeeded("a", t);
    EXPECT_GT(throttle.LockedFor("a", t), 0);
}

TEST(RequestLimiterTest, ABurstPassesThenWaitsForTheRefill) {
    RequestLimiter limiter(2, 3);
    auto t = RequestLimiter::Clock::time_point{} + 1000s;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(limiter.Take("a", t), 0);
    // At 2 requests a second the next one is due in half a second, which is reported as a whole
    // second.
    EXPECT_EQ(limiter.Take("a", t), 1);
    EXPECT_EQ(limiter.Take("b", t), 0);
    // Half a second refills exactly one request, so the second call at the same moment must wait
    // again.
    EXPECT_EQ(limiter.Take("a", t + 500ms), 0);
    EXPECT_EQ(limiter.Take("a", t + 500ms), 1);
}

TEST(RequestLimiterTest, RateZeroLimitsNothing) {
    RequestLimiter limiter(0, 1);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(limiter.Take("a", RequestLimiter::Clock::now()), 0);
}

}  // namespace
