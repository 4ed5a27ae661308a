#pragma once
// Cursor: the area-capture cursor's grid position, shown at that dot.
#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class Cursor : public platform::Component {
public:
    int32_t x = 0;
    int32_t y = 0;
    float scale = 8;
    int32_t cols = 100;
    int32_t rows = 70;

    void MoveCursor(int px, int py);
};

}  // namespace game
