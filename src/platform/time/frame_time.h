/*
 * Static accessors read and write one block of values per thread, so a thread on which nothing
 * writes State() sees the defaults, such as a fixed step of 1/60.
 */
#pragma once
// Frame time of the current world: the engine advances it once per frame.
#include <cstdint>

namespace platform {

class Time {
public:
    static float deltaTime() { return State().deltaTime; }
    static double time() { return State().time; }
    static uint64_t frameCount() { return State().frameCount; }
    static float fixedDeltaTime() { return State().fixedDeltaTime; }
    static int targetFrameRate() { return State().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

    struct Values {
        float deltaTime = 0;
        double time = 0;
        uint64_t frameCount = 0;
        float fixedDeltaTime = 1.0f / 60.0f;
        int targetFrameRate = 60;
    };
    // Returns a mutable reference; writes through it show at once in the getters.
    static Values& State() {
        thread_local Values values;
        return values;
    }
};

}  // namespace platform
