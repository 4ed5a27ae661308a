/*
 * Checks the easing curves in three ways: their names, their exact end points and the shape
 * between them. EaseFromName and EaseName must agree in both directions, and Evaluate maps
 * progress from 0 to 1 onto a range between two values. Punch is the exception throughout, since
 * it ends where it began.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/tween/easing.h"

namespace platform {
namespace {

// Every curve a configuration file may name, exactly as written there.
const std::vector<std::string> kAllNames = {
    "linear",        "easeInQuad",      "easeOutQuad",    "easeInOutQuad",   "easeInCubic",    "easeOutCubic",
    "easeInOutCubic", "easeInQuart",    "easeOutQuart",   "easeInOutQuart",  "easeInQuint",    "easeOutQuint",
    "easeInOutQuint", "easeInSine",     "easeOutSine",    "easeInOutSine",   "easeInExpo",     "easeOutExpo",
    "easeInOutExpo",  "easeInCirc",     "easeOutCirc",    "easeInOutCirc",   "spring",         "easeInBounce",
    "easeOutBounce",  "easeInOutBounce", "easeInBack",    "easeOutBack",     "easeInOutBack",  "easeInElastic",
    "easeOutElastic", "easeInOutElastic", "elastic",      "punch",
};

TEST(Easing, EveryCurveHasItsNameAndExactEndPoints) {
    // Relies on punch being the last enumerator, so its value plus one is the number of curves.
    // Together with the check for repeats below, this proves that the table covers each curve
    // once.
    ASSERT_EQ(kAllNames.size(), static_cast<size_t>(Ease::punch) + 1) << "a curve is missing from this table";
    std::set<Ease> seen;
    // A falling range that crosses zero also catches curves that assume end > start or start at 0.
    // Both numbers are exact in binary, so the end points can be compared with EXPECT_EQ.
    const float start = 2.5f, end = -7.25f;
    for (const std::string& name : kAllNames) {
        SCOPED_TRACE(name);
        std::optional<Ease> ease = EaseFromName(name);
        ASSERT_TRUE(ease.has_value());
        EXPECT_EQ(EaseName(*ease), name);
        EXPECT_TRUE(seen.insert(*ease).second) << "two names for one curve";

        const float rest = *ease == Ease::punch ? start : end;
        EXPECT_EQ(Evaluate(*ease, start, end, 0), start);
        EXPECT_EQ(Evaluate(*ease, start, end, 1), rest);
        // Out of range progress is clamped.
        EXPECT_EQ(Evaluate(*ease, start, end, -0.5f), start);
        EXPECT_EQ(Evaluate(*ease, start, end, 1.5f), rest);
        // The shape itself runs into its end points: no jump on the first or last step.
        const float range = std::fabs(end - start);
        EXPECT_NEAR(Evaluate(*ease, start, end, 1e-5f), start, 0.01f * range);
        EXPECT_NEAR(Evaluate(*ease, start, end, 1 - 1e-5f), rest, 0.01f * range);
    }
}

TEST(Easing, UnknownNamesAreRejected) {
    // Matching is exact: case, a shortened name and a trailing space each make a name unknown.
    for (const char* name : {"", "EaseOutExpo", "easeoutexpo", "easeOut", "bounce", "linear "})
        EXPECT_FALSE(EaseFromName(name).has_value()) << name;
}

// The expected values come from the curve formulas: easeOutQuad at 0.25 is 1 - 0.75 * 0.75 =
// 0.4375, and easeOutExpo at 0.5 is 1 - 2^-5 = 0.96875.
TEST(Easing, MidpointsFollowTheirShapes) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::linear, 0.5f, 0.5f},
        {Ease::easeInQuad, 0.25f, 0.0625f},
        {Ease::easeOutQuad, 0.25f, 0.4375f},
        {Ease::easeInOutQuad, 0.25f, 0.125f},
        {Ease::easeInOutQuad, 0.75f, 0.875f},
        {Ease::easeInCubic, 0.5f, 0.125f},
        {Ease::easeInOutQuint, 0.5f, 0.5f},
        {Ease::easeOutSine, 0.5f, 0.70710678f},
        {Ease::easeOutExpo, 0.5f, 0.96875f},
        {Ease::easeInExpo, 0.5f, 0.03125f},
        {Ease::easeInCirc, 0.5f, 0.13397460f},
        {Ease::easeOutBounce, 0.5f, 0.765625f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EaseName(c.ease)));
        EXPECT_NEAR(Evaluate(c.ease, 0, 1, c.t), c.expected, 1e-5f);
        // The same shape scaled onto another range.
        EXPECT_NEAR(Evaluate(c.ease, 10, 30, c.t), 10 + 20 * c.expected, 1e-4f);
    }
}

TEST(Easing, OvershootingCurvesLeaveTheRangeAndPunchShakesAroundTheStart) {
    // Samples 999 inner points on the range 0 to 1. Both extremes start at 0, so only a real
    // undershoot can make the low one negative.
    auto extremes = [](Ease e) {
        float lo = 0, hi = 0;
        for (int i = 1; i < 1000; ++i) {
            float v = Evaluate(e, 0, 1, static_cast<float>(i) / 1000);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        return std::pair{lo, hi};
    };
    EXPECT_GT(extremes(Ease::spring).second, 1.0f);
    EXPECT_GT(extremes(Ease::easeOutBack).second, 1.0f);
    EXPECT_LT(extremes(Ease::easeInBack).first, 0.0f);
    EXPECT_GT(extremes(Ease::easeOutElastic).second, 1.0f);
    EXPECT_LT(extremes(Ease::easeInElastic).first, 0.0f);
    EXPECT_LE(extremes(Ease::easeOutBounce).second, 1.0f);

    // Punch swings most of the way to the end value and to the other side of the start.
    auto [lo, hi] = extremes(Ease::punch);
    // For punch, 1 stands for the full punch amount: the swing must pass half of it, never exceed
    // it, and reach more than a fifth of it the other way.
    EXPECT_GT(hi, 0.5f);
    EXPECT_LE(hi, 1.0f);
    EXPECT_LT(lo, -0.2f);

    // Plain elastic is the out-elastic shape.
    for (float t : {0.1f, 0.3f, 0.6f, 0.9f})
        EXPECT_EQ(Evaluate(Ease::elastic, 0, 1, t), Evaluate(Ease::easeOutElastic, 0, 1, t));
}

}  // namespace
}  // namespace platform
