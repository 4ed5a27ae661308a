/*
 * Stores a grid cell and places the object there, offset by half the grid: column 50 of 100 gives
 * x = 0.
 */
#include "bonus/cursor.h"

#include "platform/scene/transform.h"

namespace game {

void Cursor::MoveCursor(int px, int py) {
    x = px;
    y = py;
    transform()->SetLocalPosition({(static_cast<float>(px) - static_cast<float>(cols) * 0.5f) * scale,
                                   (static_cast<float>(py) - static_cast<float>(rows) * 0.5f) * scale, 0});
}

}  // namespace game
