/*
 * Turns a scalable picture into pixels. Rasterize scales each shape to the target size and
 * composites the shapes in list order, later ones over earlier ones, on one premultiplied float
 * canvas. Outlined shapes take a pixel's coverage from its signed distance to the outline, while
 * text takes it from a rendered glyph line resampled into the shape's box. Only after the last
 * shape does the canvas become straight-alpha bytes.
 */
#include "platform/render/picture_rasterizer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Premultiplied float canvas the shapes are composited on.
struct Canvas {
    int w, h;
    std::vector<float> px;
    Canvas(int width, int height) : w(width), h(height), px(static_cast<size_t>(width) * height * 4, 0.0f) {}
    // Source-over of a straight-alpha colour: white at alpha 0.5 and coverage 0.5 over opaque
    // black gives a = 0.25, so channels of 0.25 and alpha 1. There is no bounds check; callers
    // clip x and y.
    void Blend(int x, int y, const Color& c, float coverage) {
        const float a = c.a * coverage;
        if (a <= 0) return;
        float* p = &px[(static_cast<size_t>(y) * w + x) * 4];
        const float k = 1 - a;
        p[0] = c.r * a + p[0] * k;
        p[1] = c.g * a + p[1] * k;
        p[2] = c.b * a + p[2] * k;
        p[3] = a + p[3] * k;
    }
};

float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

// A channel in [0, 1] to 0..255, rounded half up as lround would: the float
// times 255 plus a half is exact in double, so truncating it rounds exactly,
// without a library call per channel.
uint8_t ToByte(float v) { return static_cast<uint8_t>(static_cast<double>(Clamp01(v) * 255) + 0.5); }

// A shape mapped to pixels: its box and points in pixel coordinates.
struct PixelShape {
    const Shape* s;
    float x0, y0, x1, y1;  // box
    float radius;
    float stroke;
    std::vector<Point2> pts;
};

// t runs from 0 at the box's top, left or centre to 1 at its bottom, right or inscribed ellipse:
// y0 = 10, y1 = 30 and y = 15 give 0.25. The 1e-3 floors keep a box without size from dividing by
// zero.
Color PaintAt(const Paint& p, const PixelShape& ps, float x, float y) {
    float t = 0;
    switch (p.gradient) {
        case Gradient::None: return p.color;
        case Gradient::Vertical: t = (y - ps.y0) / std::max(1e-3f, ps.y1 - ps.y0); break;
        case Gradient::Horizontal: t = (x - ps.x0) / std::max(1e-3f, ps.x1 - ps.x0); break;
        case Gradient::Radial: {
            const float hx = std::max(1e-3f, (ps.x1 - ps.x0) / 2), hy = std::max(1e-3f, (ps.y1 - ps.y0) / 2);
            const float dx = (x - (ps.x0 + hx)) / hx, dy = (y - (ps.y0 + hy)) / hy;
            t = std::sqrt(dx * dx + dy * dy);
            break;
        }
    }
    return Color::Lerp(p.color, p.color2, Clamp01(t));
}

// Projects the point on the segment and clamps to its ends: for (13, 4) and the segment (0,
// 0)-(10, 0), t = 1.3 becomes 1 and the distance is 5. Equal ends leave t at 0.
float SegmentDistance(float px, float py, const Point2& a, const Point2& b) {
    const float vx = b.x - a.x, vy = b.y - a.y;
    const float len2 = vx * vx + vy * vy;
    float t = len2 > 0 ? ((px - a.x) * vx + (py - a.y) * vy) / len2 : 0;
    t = Clamp01(t);
    const float dx = px - (a.x + vx * t), dy = py - (a.y + vy * t);
    return std::sqrt(dx * dx + dy * dy);
}

// Signed distance in pixels (negative inside) from a pixel centre to the shape outline.
float Distance(const PixelShape& ps, float x, float y) {
    switch (ps.s->kind) {
        case Shape::Kind::Rect: {
            const float hx = (ps.x1 - ps.x0) / 2, hy = (ps.y1 - ps.y0) / 2;
            const float r = std::min(ps.radius, std::min(hx, hy));
            // Distance to the box shrunk by r, less r, which rounds the corners. At the centre of
            // a 20 by 10 box with r = 2, qx = -8 and qy = -3, giving -3 - 2 = -5.
            const float qx = std::fabs(x - (ps.x0 + hx)) - (hx - r), qy = std::fabs(y - (ps.y0 + hy)) - (hy - r);
            const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case Shape::Kind::Ellipse: {
            const float rx = std::max(1e-3f, (ps.x1 - ps.x0) / 2), ry = std::max(1e-3f, (ps.y1 - ps.y0) / 2);
            const float dx = x - (ps.x0 + rx), dy = y - (ps.y0 + ry);
            if (std::fabs(rx - ry) < 0.01f) return std::sqrt(dx * dx + dy * dy) - rx;
            // An estimate: k0 is 1 on the outline, and k0 - 1 is divided by its slope k1 / k0.
            // With rx = 10, ry = 5, dx = 12 and dy = 0, k0 = 1.2 and k1 = 0.12, giving 2.
            const float k0 = std::sqrt((dx / rx) * (dx / rx) + (dy / ry) * (dy / ry));
            const float k1 = std::sqrt((dx / (rx * rx)) * (dx / (rx * rx)) + (dy / (ry * ry)) * (dy / (ry * ry)));
            if (k1 < 1e-9f) return -std::min(rx, ry);
            return k0 * (k0 - 1) / k1;
        }
        case Shape::Kind::Polygon: {
            const auto& p = ps.pts;
            bool inside = false;
            float best = 1e30f;
            // j starts at the last point, so the closing edge is included. Each edge crossed by a
            // ray to the right flips inside. Comparing both ends with the same > counts a shared
            // corner once and skips level edges, which would divide by zero.
            for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
                if ((p[i].y > y) != (p[j].y > y) && x < (p[j].x - p[i].x) * (y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
                    inside = !inside;
                best = std::min(best, SegmentDistance(x, y, p[j], p[i]));
            }
            return inside ? -best : best;
        }
        case Shape::Kind::Polyline: {
            float best = 1e30f;
            for (size_t i = 1; i < ps.pts.size(); ++i) best = std::min(best, SegmentDistance(x, y, ps.pts[i - 1], ps.pts[i]));
            // A lone point has no segment; it becomes a dot as wide as the stroke.
            if (ps.pts.size() == 1) best = SegmentDistance(x, y, ps.pts[0], ps.pts[0]);
            return best - ps.stroke / 2;
        }
        case Shape::Kind::Text: break;
    }
    return 1e30f;
}

void DrawOutlined(Canvas& c, const PixelShape& ps) {
    const Paint& paint = ps.s->paint;
    const bool isLine = ps.s->kind == Shape::Kind::Polyline;
    const bool fills = !isLine && (paint.color.a > 0 || paint.color2.a > 0);
    const bool strokes = paint.stroke.a > 0 && ps.stroke > 0;
    if (!fills && !strokes) return;
    // Half the stroke plus room for the soft edge; points beyond the box and this margin are cut
    // off.
    const float pad = ps.stroke / 2 + 2;
    const int xa = std::max(0, static_cast<int>(std::floor(ps.x0 - pad)));
    const int ya = std::max(0, static_cast<int>(std::floor(ps.y0 - pad)));
    const int xb = std::min(c.w, static_cast<int>(std::ceil(ps.x1 + pad)));
    const int yb = std::min(c.h, static_cast<int>(std::ceil(ps.y1 + pad)));
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float d = Distance(ps, fx, fy);
            if (isLine) {
                // Coverage falls from 1 half a pixel inside the edge to 0 half a pixel outside.
                // For a line, Distance has already taken off half the stroke.
                c.Blend(x, y, paint.stroke, Clamp01(0.5f - d));
                continue;
            }
            if (fills) c.Blend(x, y, PaintAt(paint, ps, fx, fy), Clamp01(0.5f - d));
            // A band centred on the outline, blended over the fill's rim: with a stroke of 4, d =
            // 1 is fully covered and d = 2 half covered.
            if (strokes) c.Blend(x, y, paint.stroke, Clamp01(0.5f - (std::fabs(d) - ps.stroke / 2)));
        }
}

struct Ink {
    int x0, y0, x1, y1;  // inclusive-exclusive
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

Ink FindInk(const Coverage& cov) {
    // Starts inside out, so a line with no alpha above 8 stays empty.
    Ink ink{cov.width, cov.height, 0, 0};
    for (int y = 0; y < cov.height; ++y)
        for (int x = 0; x < cov.width; ++x)
            if (cov.alpha[static_cast<size_t>(y) * cov.width + x] > 8) {
                ink.x0 = std::min(ink.x0, x), ink.y0 = std::min(ink.y0, y);
                ink.x1 = std::max(ink.x1, x + 1), ink.y1 = std::max(ink.y1, y + 1);
            }
    return ink;
}

// Bilinear, with alpha values at pixel centres: x = 1 reads halfway between columns 0 and 1.
// Outside counts as 0, so glyphs fade at the border.
float Sample(const Coverage& cov, float x, float y) {
    x -= 0.5f, y -= 0.5f;
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    auto at = [&](int px, int py) -> float {
        if (px < 0 || py < 0 || px >= cov.width || py >= cov.height) return 0;
        return cov.alpha[static_cast<size_t>(py) * cov.width + px] / 255.0f;
    };
    return (at(ix, iy) * (1 - fx) + at(ix + 1, iy) * fx) * (1 - fy) + (at(ix, iy + 1) * (1 - fx) + at(ix + 1, iy + 1) * fx) * fy;
}

void DrawText(Canvas& c, const PixelShape& ps, GlyphSource& glyphs) {
    const Shape& s = *ps.s;
    const float bw = ps.x1 - ps.x0, bh = ps.y1 - ps.y0;
    if (bw < 1 || bh < 1 || s.text.empty()) return;
    // Render once to measure the ink, then again at the size that fits the box.
    Coverage cov;
    int size = 100;
    if (!glyphs.RenderLine(s.text, size, s.bold, cov)) return;
    Ink ink = FindInk(cov);
    if (ink.empty()) return;
    // The tighter side decides: ink of 200 by 80 in a box of 100 by 60 gives 0.5, so the second
    // render is at size 50.
    float scale = std::min(bw / (ink.x1 - ink.x0), bh / (ink.y1 - ink.y0));
    const int fitted = std::clamp(static_cast<int>(std::lround(size * scale)), 4, 600);
    if (fitted != size && glyphs.RenderLine(s.text, fitted, s.bold, cov)) {
        size = fitted;
        ink = FindInk(cov);
        if (ink.empty()) return;
        // Measured anew, as ink need not grow evenly with the size and the size may have been
        // clamped.
        scale = std::min(bw / (ink.x1 - ink.x0), bh / (ink.y1 - ink.y0));
    }
    const float dw = (ink.x1 - ink.x0) * scale, dh = (ink.y1 - ink.y0) * scale;
    const float ox = ps.x0 + (bw - dw) / 2, oy = ps.y0 + (bh - dh) / 2;
    const float sw = ps.stroke;
    const bool strokes = s.paint.stroke.a > 0 && sw > 0;
    const float pad = strokes ? sw + 1 : 1;
    const int xa = std::max(0, static_cast<int>(std::floor(ox - pad))), xb = std::min(c.w, static_cast<int>(std::ceil(ox + dw + pad)));
    const int ya = std::max(0, static_cast<int>(std::floor(oy - pad))), yb = std::min(c.h, static_cast<int>(std::ceil(oy + dh + pad)));
    auto cover = [&](float fx, float fy) { return Sample(cov, ink.x0 + (fx - ox) / scale, ink.y0 + (fy - oy) / scale); };
    static const float kDirs[16][2] = {{1, 0}, {0.924f, 0.383f}, {0.707f, 0.707f}, {0.383f, 0.924f}, {0, 1}, {-0.383f, 0.924f},
                                       {-0.707f, 0.707f}, {-0.924f, 0.383f}, {-1, 0}, {-0.924f, -0.383f}, {-0.707f, -0.707f},
                                       {-0.383f, -0.924f}, {0, -1}, {0.383f, -0.924f}, {0.707f, -0.707f}, {0.924f, -0.383f}};
    for (int y = ya; y < yb; ++y)
        for (int x = xa; x < xb; ++x) {
            const float fx = x + 0.5f, fy = y + 0.5f;
            const float inner = cover(fx, fy);
            if (strokes) {
                // Thickens the glyph by taking the highest coverage found around the pixel; the
                // ring at half the width catches thin parts the outer ring steps over.
                float outer = inner;
                for (const auto& d : kDirs) {
                    outer = std::max(outer, cover(fx + d[0] * sw, fy + d[1] * sw));
                    outer = std::max(outer, cover(fx + d[0] * sw * 0.5f, fy + d[1] * sw * 0.5f));
                }
                c.Blend(x, y, s.paint.stroke, outer);
            }
            // Drawn over the stroke, with the gradient spanning the shape's box and not the ink.
            if (inner > 0) c.Blend(x, y, PaintAt(s.paint, ps, fx, fy), inner);
        }
}

}  // namespace

Pixmap PictureRasterizer::Rasterize(const Picture& picture, int width, int height) const {
    Pixmap out;
    out.width = std::max(1, width);
    out.height = std::max(1, height);
    Canvas canvas(out.width, out.height);
    const float sx = out.width / picture.width(), sy = out.height / picture.height();
    // Strokes scale by the geometric mean of both axes: sx = 4 and sy = 1 make a stroke of 3 six
    // pixels wide.
    const float sm = std::sqrt(sx * sy);
    for (const Shape& s : picture.shapes()) {
        PixelShape ps{&s, s.x * sx, s.y * sy, (s.x + s.w) * sx, (s.y + s.h) * sy, s.radius * std::min(sx, sy),
                      s.paint.strokeWidth * sm, {}};
        ps.pts.reserve(s.points.size());
        for (const Point2& q : s.points) ps.pts.push_back({q.x * sx, q.y * sy});
        if (s.kind == Shape::Kind::Text) {
            if (glyphs_) DrawText(canvas, ps, *glyphs_);
        } else if (s.kind != Shape::Kind::Polygon || ps.pts.size() >= 3) {
            if (s.kind == Shape::Kind::Polyline && ps.pts.empty()) continue;
            DrawOutlined(canvas, ps);
        }
    }
    out.rgba.resize(canvas.px.size());
    for (size_t i = 0; i < canvas.px.size(); i += 4) {
        const float a = canvas.px[i + 3];
        // Undoes the premultiplication: 0.25 stored at alpha 0.5 is a channel of 0.5, byte 128.
        // Nearly empty pixels get colour 0.
        const float inv = a > 1e-6f ? 1 / a : 0;
        for (int k = 0; k < 3; ++k) out.rgba[i + k] = ToByte(canvas.px[i + k] * inv);
        out.rgba[i + 3] = ToByte(a);
    }
    return out;
}

}  // namespace platform
