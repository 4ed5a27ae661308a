#pragma once
// Runs a world's frames in real time until a condition holds or a time limit
// passes, for tests whose answers come from another thread.
#include <chrono>
#include <functional>
#include <thread>

#include "platform/scene/world.h"

namespace testing_support {

/// Frames (of the fixed step, about 1 ms of real time apart) until `done` or
/// `limitSeconds` of real time; returns whether `done` held.
inline bool PumpUntil(platform::World& world, const std::function<bool()>& done, double limitSeconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        world.Frame(world.fixedStep());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace testing_support
