#pragma once
// PIXELSTYLE: what a dot of the area-capture field is.
#include <cstdint>

namespace game {

enum class PIXELSTYLE : uint8_t { EMPTY = 0, PATH = 1, TYPE1 = 2, TYPE2 = 3, FILL = 4 };

}  // namespace game
