#pragma once
// SpriteRenderer: draws a picture (its material's main texture) as a
// rectangle of `size` world units centred on the object, tinted by the
// graphic colour times the material's "_Color".
#include "platform/ui/graphic.h"
#include "platform/ui/material.h"

namespace platform {

class SpriteRenderer : public Graphic {
public:
    Material material;
    Vector3 size = Vector3::one();
};

}  // namespace platform
