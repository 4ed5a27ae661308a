#pragma once
// The game's random number generator: xoshiro256** seeded through splitmix64.
// One generator serves the whole game, so a seed replays a session.
#include <cstdint>

namespace platform {

class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    /// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    /// Uniform between min and max, both included.
    float Range(float min, float max);
    /// Uniform in [0, 1], both ends included.
    float Value();
    /// 64 uniform random bits (the generator's raw output).
    uint64_t Bits() { return Next(); }

private:
    uint64_t Next();

    uint64_t state_[4];
};

}  // namespace platform
