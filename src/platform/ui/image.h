#pragma once
// Image: a picture with a fill amount (loading bars, rank bars).
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

enum class FillMethod { Horizontal, Vertical, Radial };

class Image : public Graphic {
public:
    std::string sprite;
    Vector3 size = Vector3::one();
    float fillAmount = 1;
    FillMethod fillMethod = FillMethod::Horizontal;
    bool filled = false;  // when false, fillAmount is ignored
};

}  // namespace platform
