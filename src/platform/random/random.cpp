#include "platform/random/random.h"

#include <cmath>

namespace platform {

void Random::Seed(uint64_t seed) {
    // splitmix64 spreads any seed (0 included) over the whole state.
    for (uint64_t& word : state_) {
        seed += 0x9E3779B97F4A7C15ULL;
        uint64_t z = seed;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        word = z ^ (z >> 31);
    }
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Lemire's multiply-and-reject: the high half of x * span is uniform over
    // [0, span) once the few x that would favour some values are rejected.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    uint64_t product = (Next() >> 32) * span;
    if (static_cast<uint32_t>(product) < span) {
        const uint32_t threshold = (0u - span) % span;
        while (static_cast<uint32_t>(product) < threshold) product = (Next() >> 32) * span;
    }
    return static_cast<int>(minInclusive + static_cast<int64_t>(product >> 32));
}

float Random::Range(float min, float max) { return std::lerp(min, max, Value()); }

float Random::Value() {
    // 24 random bits, the precision of a float; dividing by 2^24 - 1 reaches 1 exactly.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

}  // namespace platform
