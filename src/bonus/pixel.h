#pragma once
// Pixel: one dot of the area-capture field: its style and the colour it shows.
#include <array>

#include "bonus/pixelstyle.h"
#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite_renderer.h"

namespace game {

class Pixel : public platform::Component {
public:
    /// By style: empty grey, path blue, the two measured sides green and cyan, captured yellow.
    std::array<platform::Color, 5> colors{platform::Color{0.5f, 0.5f, 0.5f, 1}, platform::Color{0, 0, 1, 1},
                                          platform::Color{0, 1, 0, 1}, platform::Color{0, 1, 1, 1},
                                          platform::Color{1, 235.0f / 255, 4.0f / 255, 1}};
    PIXELSTYLE style = PIXELSTYLE::EMPTY;
    platform::SpriteRenderer* sprite = nullptr;

    /// Takes the object's renderer, then sets and draws the style.
    void InitPixel(PIXELSTYLE v);
    void Draw(PIXELSTYLE v) { SetColor(colors[static_cast<size_t>(v)]); }
    void SetColor(const platform::Color& c) {
        if (sprite) sprite->color = c;
    }
    void Save(PIXELSTYLE v) {
        style = v;
        Draw(v);
    }
    /// Saves unless the dot is captured ground.
    void SafeSave(PIXELSTYLE v) {
        if (style != PIXELSTYLE::FILL) Save(v);
    }
    PIXELSTYLE Load() const { return style; }
};

}  // namespace game
