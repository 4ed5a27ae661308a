#pragma once
// Point: a grid position of the mini games (x = column, y = row).
#include <cstdint>

namespace game {

struct Point {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const Point&) const = default;
};

}  // namespace game
