#pragma once
// Pixmap: an RGBA image in memory, 8 bits per channel, straight alpha, row-major.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct Pixmap {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;

    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

}  // namespace platform
