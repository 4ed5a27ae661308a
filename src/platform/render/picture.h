#pragma once
// Picture: a drawing made of shapes in its own design box (width × height
// units, origin top-left, y down). Any renderer rasterises it to pixels by
// stretching the design box over the target rectangle, so the same picture
// serves every size the scenes draw it at.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace platform {

struct Point2 {
    float x = 0, y = 0;
};

/// How a shape is filled: a flat colour or a gradient from `color` to `color2`.
enum class Gradient : uint8_t {
    None,
    Vertical,    // `color` at the top of the shape's box, `color2` at the bottom
    Horizontal,  // `color` at the left, `color2` at the right
    Radial,      // `color` at the centre of the box, `color2` at its edge
};

struct Paint {
    Color color = Color::clear();
    Color color2 = Color::clear();
    Gradient gradient = Gradient::None;
    Color stroke = Color::clear();
    float strokeWidth = 0;  // design units, centred on the outline

    static Paint Fill(Color c) { return {c}; }
    static Paint Vertical(Color top, Color bottom) { return {top, bottom, Gradient::Vertical}; }
    static Paint Horizontal(Color left, Color right) { return {left, right, Gradient::Horizontal}; }
    static Paint Radial(Color centre, Color edge) { return {centre, edge, Gradient::Radial}; }
    static Paint Stroke(Color c, float width) { return {Color::clear(), Color::clear(), Gradient::None, c, width}; }
    Paint& Outline(Color c, float width) {
        stroke = c;
        strokeWidth = width;
        return *this;
    }
};

struct Shape {
    enum class Kind : uint8_t {
        Rect,      // box x, y, w, h with corner `radius`
        Ellipse,   // inscribed in the box
        Polygon,   // closed, even-odd fill
        Polyline,  // open path of `strokeWidth`, round joins and caps
        Text,      // glyphs of `text` scaled to fit the box, centred
    };
    Kind kind = Kind::Rect;
    float x = 0, y = 0, w = 0, h = 0;
    float radius = 0;
    std::vector<Point2> points;
    std::string text;
    bool bold = false;
    Paint paint;
};

class Picture {
public:
    Picture() = default;
    Picture(float width, float height) : width_(width), height_(height) {}

    float width() const { return width_; }
    float height() const { return height_; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    bool empty() const { return shapes_.empty(); }

    Picture& Rect(float x, float y, float w, float h, const Paint& p, float radius = 0);
    Picture& Circle(float cx, float cy, float r, const Paint& p);
    Picture& Ellipse(float cx, float cy, float rx, float ry, const Paint& p);
    Picture& Polygon(std::vector<Point2> points, const Paint& p);
    /// An open path drawn with round ends; `width` in design units.
    Picture& Line(std::vector<Point2> points, float width, Color c);
    /// Text (UTF-8, glyphs of the game font) fitted into the box, keeping its proportions.
    Picture& Text(const std::string& text, float x, float y, float w, float h, const Paint& p, bool bold = true);
    /// Appends every shape of another picture, mapped into the box (x, y, w, h).
    Picture& Place(const Picture& other, float x, float y, float w, float h);

private:
    float width_ = 1, height_ = 1;
    std::vector<Shape> shapes_;
};

}  // namespace platform
