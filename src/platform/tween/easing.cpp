#include "platform/tween/easing.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstddef>
#include <numbers>

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Every shape maps progress t in (0, 1) to eased progress: 0 is the start
// value, 1 the end value. Evaluate handles t = 0 and t = 1 itself so that the
// end points are exact whatever rounding a shape has there.

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPower(float t, int n) { return Power(t, n); }
float OutPower(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPower(float t, int n) {
    return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(2 - 2 * t, n) / 2;
}

float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutElastic(float t) {
    // Tweens started together (the symbols of one reel settling) ask for the
    // same point of the curve one after another: the last one is kept.
    thread_local float lastT = -1, lastValue = 0;
    if (t != lastT) {
        lastT = t;
        lastValue = std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    }
    return lastValue;
}

struct Curve {
    Ease ease;
    std::string_view name;
    float (*shape)(float);
};

// The one table of curves, in enumerator order (checked below).
constexpr Curve kCurves[] = {
    {Ease::linear, "linear", [](float t) { return t; }},
    {Ease::easeInQuad, "easeInQuad", [](float t) { return InPower(t, 2); }},
    {Ease::easeOutQuad, "easeOutQuad", [](float t) { return OutPower(t, 2); }},
    {Ease::easeInOutQuad, "easeInOutQuad", [](float t) { return InOutPower(t, 2); }},
    {Ease::easeInCubic, "easeInCubic", [](float t) { return InPower(t, 3); }},
    {Ease::easeOutCubic, "easeOutCubic", [](float t) { return OutPower(t, 3); }},
    {Ease::easeInOutCubic, "easeInOutCubic", [](float t) { return InOutPower(t, 3); }},
    {Ease::easeInQuart, "easeInQuart", [](float t) { return InPower(t, 4); }},
    {Ease::easeOutQuart, "easeOutQuart", [](float t) { return OutPower(t, 4); }},
    {Ease::easeInOutQuart, "easeInOutQuart", [](float t) { return InOutPower(t, 4); }},
    {Ease::easeInQuint, "easeInQuint", [](float t) { return InPower(t, 5); }},
    {Ease::easeOutQuint, "easeOutQuint", [](float t) { return OutPower(t, 5); }},
    {Ease::easeInOutQuint, "easeInOutQuint", [](float t) { return InOutPower(t, 5); }},
    {Ease::easeInSine, "easeInSine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {Ease::easeOutSine, "easeOutSine", [](float t) { return std::sin(t * kPi / 2); }},
    {Ease::easeInOutSine, "easeInOutSine", [](float t) { return (1 - std::cos(t * kPi)) / 2; }},
    {Ease::easeInExpo, "easeInExpo", [](float t) { return std::exp2(10 * t - 10); }},
    {Ease::easeOutExpo, "easeOutExpo", [](float t) { return 1 - std::exp2(-10 * t); }},
    {Ease::easeInOutExpo, "easeInOutExpo",
     [](float t) { return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2; }},
    {Ease::easeInCirc, "easeInCirc", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {Ease::easeOutCirc, "easeOutCirc", [](float t) { return std::sqrt(1 - (t - 1) * (t - 1)); }},
    {Ease::easeInOutCirc, "easeInOutCirc",
     [](float t) {
         return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                         : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
     }},
    // A damped sine over a rising base: overshoots the end and settles on it.
    {Ease::spring, "spring",
     [](float t) {
         float wave = std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f);
         return (wave + t) * (1 + 1.2f * (1 - t));
     }},
    {Ease::easeInBounce, "easeInBounce", [](float t) { return 1 - OutBounce(1 - t); }},
    {Ease::easeOutBounce, "easeOutBounce", [](float t) { return OutBounce(t); }},
    {Ease::easeInOutBounce, "easeInOutBounce",
     [](float t) { return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2; }},
    {Ease::easeInBack, "easeInBack", [](float t) { return t * t * ((kBack + 1) * t - kBack); }},
    {Ease::easeOutBack, "easeOutBack",
     [](float t) {
         float u = t - 1;
         return 1 + u * u * ((kBack + 1) * u + kBack);
     }},
    {Ease::easeInOutBack, "easeInOutBack",
     [](float t) {
         if (t < 0.5f) {
             float u = 2 * t;
             return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
         }
         float u = 2 * t - 2;
         return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
     }},
    {Ease::easeInElastic, "easeInElastic", [](float t) { return 1 - OutElastic(1 - t); }},
    {Ease::easeOutElastic, "easeOutElastic", OutElastic},
    {Ease::easeInOutElastic, "easeInOutElastic",
     [](float t) { return t < 0.5f ? (1 - OutElastic(1 - 2 * t)) / 2 : (1 + OutElastic(2 * t - 1)) / 2; }},
    {Ease::elastic, "elastic", OutElastic},
    // Three swings toward the end value and back, dying away to nothing at t = 1.
    {Ease::punch, "punch", [](float t) { return (1 - t) * (1 - t) * std::sin(6 * kPi * t); }},
};

constexpr bool TableInEnumOrder() {
    for (size_t i = 0; i < std::size(kCurves); ++i)
        if (static_cast<size_t>(kCurves[i].ease) != i) return false;
    return static_cast<size_t>(Ease::punch) + 1 == std::size(kCurves);
}
static_assert(TableInEnumOrder(), "kCurves must list every Ease once, in enumerator order");

// The shape at t, remembered: tweens of one length started on frame
// boundaries go through the same progress values again and again (the reels'
// symbols settle with the same elastic curve after every spin), and a curve
// such as the elastic one costs an exponential and a sine.
struct MemoEntry {
    uint32_t bits = 0;
    uint8_t ease = 0xFF;  // no curve: the entry is empty
    float value = 0;
};

thread_local std::array<MemoEntry, 4096> memo{};

// Out of line, so that reading a remembered value saves no registers.
[[gnu::noinline]] float Remember(MemoEntry& e, Ease ease, float t) {
    e = {std::bit_cast<uint32_t>(t), static_cast<uint8_t>(ease), kCurves[static_cast<size_t>(ease)].shape(t)};
    return e.value;
}

}  // namespace

float EasedProgress(Ease ease, float t) {
    const uint32_t bits = std::bit_cast<uint32_t>(t);
    MemoEntry& e = memo[(bits ^ (bits >> 13) ^ (static_cast<uint32_t>(ease) * 0x9E3779B1u)) & 4095u];
    if (e.bits == bits && e.ease == static_cast<uint8_t>(ease)) return e.value;
    return Remember(e, ease, t);
}

float Evaluate(Ease ease, float start, float end, float t) {
    if (t <= 0) return start;
    if (t >= 1) return ease == Ease::punch ? start : end;
    return start + (end - start) * EasedProgress(ease, t);
}

Vector3 Evaluate(Ease ease, const Vector3& start, const Vector3& end, float t) {
    if (t <= 0) return start;
    if (t >= 1) return ease == Ease::punch ? start : end;
    return start + (end - start) * EasedProgress(ease, t);
}

std::optional<Ease> EaseFromName(std::string_view name) {
    for (const Curve& c : kCurves)
        if (c.name == name) return c.ease;
    return std::nullopt;
}

std::string_view EaseName(Ease ease) { return kCurves[static_cast<size_t>(ease)].name; }

}  // namespace platform
