#pragma once
// Graphic: base of every visible widget (sprites, images, texts). Its colour
// tints the drawing; fades change its alpha.
#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace platform {

class Graphic : public Component {
public:
    Color color = Color::white();
    /// Draw order among graphics at the same depth: higher draws later.
    int sortingOrder = 0;
};

}  // namespace platform
