#pragma once
// Text: a line (or a few lines) of text in a box of `size` world units.
// The same widget serves as the on-screen text and the 3D text of the scenes.
#include <string>

#include "platform/ui/graphic.h"

namespace platform {

enum class TextAlign { Left, Center, Right };

class Text : public Graphic {
public:
    std::string text;
    float fontSize = 0.5f;  // glyph height in world units
    TextAlign alignment = TextAlign::Center;
    Vector3 size = {4, 1, 0};
    bool bold = false;
    /// Draws the glyphs smaller, down to half of `fontSize`, where the text
    /// would otherwise not fit its box with a margin (a long label, a long word).
    bool resizeTextForBestFit = false;
};

/// The 3D text the scenes use for numbers and labels on the machine.
class TextMesh : public Text {};

}  // namespace platform
