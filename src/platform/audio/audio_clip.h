#pragma once
// AudioClip: a mono sound in memory, float samples in [-1, 1].
#include <algorithm>
#include <cmath>
#include <vector>

namespace platform {

struct AudioClip {
    int sampleRate = 44100;
    std::vector<float> samples;

    float seconds() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0; }
    /// Largest absolute sample value (1.0 is full scale, 0 dBFS).
    float Peak() const {
        float p = 0;
        for (float s : samples) p = std::max(p, std::fabs(s));
        return p;
    }
};

}  // namespace platform
