#pragma once
// Easing curves for tweens. Every curve runs from the start value at t = 0 to
// the end value at t = 1; spring, back and elastic overshoot on the way.
// punch is a decaying shake around the start value: it begins and ends at the
// start, swinging toward the end value and past the start on the way.
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/scene/math.h"

namespace platform {

enum class Ease : uint8_t {
    linear,
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
    /// The out-elastic shape: overshoots, wobbles and settles on the end value.
    elastic,
    punch,
};

/// The value of a curve at t (clamped to [0, 1]) between start and end.
/// Exactly start at t = 0 and exactly end at t = 1 (start again for punch).
float Evaluate(Ease ease, float start, float end, float t);
/// The same for each axis of a vector, the curve evaluated once for all three.
Vector3 Evaluate(Ease ease, const Vector3& start, const Vector3& end, float t);

/// The curve's eased progress at t strictly between 0 and 1: 0 stands for the
/// start value and 1 for the end value (beyond them where the curve overshoots).
float EasedProgress(Ease ease, float t);
/// Configuration names are the enumerator names ("easeOutExpo", "linear", "elastic").
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace platform
