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
    static constexpr uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        const uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
        const uint64_t t = state_[1] << 17;
        state_[2] ^= state_[0];
        state_[3] ^= state_[1];
        state_[1] ^= state_[2];
        state_[0] ^= state_[3];
        state_[2] ^= t;
        state_[3] = RotateLeft(state_[3], 45);
        return result;
    }

    uint64_t state_[4];
};

}  // namespace platform
