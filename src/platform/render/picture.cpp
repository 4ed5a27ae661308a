/*
 * Builds a drawing by appending shapes to one list and returning the picture, so calls can be
 * chained. List order is painting order, because the rasterizer composites from first to last.
 * Every builder leaves a box in x, y, w, h that gradients and the rasterizer's pixel range depend
 * on, and point-based shapes derive it from their points.
 */
#include "platform/render/picture.h"

#include <algorithm>
#include <utility>

namespace platform {

Picture& Picture::Rect(float x, float y, float w, float h, const Paint& p, float radius) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h, s.radius = radius, s.paint = p;
    shapes_.push_back(std::move(s));
    return *this;
}

Picture& Picture::Circle(float cx, float cy, float r, const Paint& p) { return Ellipse(cx, cy, r, r, p); }

Picture& Picture::Ellipse(float cx, float cy, float rx, float ry, const Paint& p) {
    Shape s;
    s.kind = Shape::Kind::Ellipse;
    s.x = cx - rx, s.y = cy - ry, s.w = 2 * rx, s.h = 2 * ry, s.paint = p;
    shapes_.push_back(std::move(s));
    return *this;
}

namespace {
// The box spans the points alone, without the stroke: (2, 3) and (6, 4) give x 2, y 3, w 4, h 1.
// An empty list keeps the zero box.
void BoundPoints(Shape& s) {
    if (s.points.empty()) return;
    float x0 = s.points[0].x, y0 = s.points[0].y, x1 = x0, y1 = y0;
    for (const Point2& q : s.points) {
        x0 = std::min(x0, q.x), y0 = std::min(y0, q.y);
        x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
    }
    s.x = x0, s.y = y0, s.w = x1 - x0, s.h = y1 - y0;
}
}  // namespace

Picture& Picture::Polygon(std::vector<Point2> points, const Paint& p) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    s.paint = p;
    BoundPoints(s);
    shapes_.push_back(std::move(s));
    return *this;
}

Picture& Picture::Line(std::vector<Point2> points, float width, Color c) {
    Shape s;
    s.kind = Shape::Kind::Polyline;
    s.points = std::move(points);
    s.paint = Paint::Stroke(c, width);
    BoundPoints(s);
    shapes_.push_back(std::move(s));
    return *this;
}

Picture& Picture::Text(const std::string& text, float x, float y, float w, float h, const Paint& p, bool bold) {
    Shape s;
    s.kind = Shape::Kind::Text;
    s.x = x, s.y = y, s.w = w, s.h = h, s.text = text, s.bold = bold, s.paint = p;
    shapes_.push_back(std::move(s));
    return *this;
}

Picture& Picture::Place(const Picture& other, float x, float y, float w, float h) {
    const float sx = w / other.width(), sy = h / other.height();
    // A stroke has a single width for both axes, so it grows by the mean scale: 2 across and 4
    // down give 3.
    const float sm = (sx + sy) / 2;
    for (Shape s : other.shapes()) {
        s.x = x + s.x * sx, s.y = y + s.y * sy, s.w *= sx, s.h *= sy;
        // The smaller scale keeps corners circular and within the shorter side.
        s.radius *= std::min(sx, sy);
        s.paint.strokeWidth *= sm;
        for (Point2& q : s.points) q = {x + q.x * sx, y + q.y * sy};
        shapes_.push_back(std::move(s));
    }
    return *this;
}

}  // namespace platform
