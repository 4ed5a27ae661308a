#pragma once
// StakeTween: the half-second count of a win panel's stake toward a new value.
// The stake ends exactly on the target (a float step alone would miss it above
// 2^24), and a collect in the middle of the count takes the target, never a
// value half way.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/component.h"
#include "platform/tween/tween_service.h"

namespace game {

class StakeTween {
public:
    /// Counts `stake` (a field of `owner`) linearly to `target` in `seconds`,
    /// calling `onStep` after every step. Replaces a count still running.
    void Run(platform::Component* owner, const std::string& name, int32_t& stake, int32_t target, float seconds,
             std::function<void()> onStep);
    /// Ends a running count at once with the stake on its target; false when none runs.
    bool Finish(int32_t& stake);
    /// Stops a running count where it stands.
    void Stop();
    /// Where the stake ends: a running count's target, else `stake` itself.
    int32_t Final(int32_t stake) const { return running_ ? target_ : stake; }

private:
    platform::TweenId id_ = 0;
    int32_t target_ = 0;
    bool running_ = false;
};

}  // namespace game
