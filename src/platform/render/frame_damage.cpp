#include "platform/render/frame_damage.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// More separate rectangles than this are drawn as their common box, and a
// damage over this share of the output is drawn whole: past that, the cost of
// one more pass over the items outweighs the pixels it saves.
constexpr size_t kMaxRects = 8;
constexpr double kWholeShare = 0.6;

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Touch(const PixelRect& a, const PixelRect& b) {
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

PixelRect Clip(const PixelRect& a, const PixelRect& c) {
    const int x0 = std::max(a.x, c.x), y0 = std::max(a.y, c.y);
    const int x1 = std::min(a.x + a.w, c.x + c.w), y1 = std::min(a.y + a.h, c.y + c.h);
    return x1 > x0 && y1 > y0 ? PixelRect{x0, y0, x1 - x0, y1 - y0} : PixelRect{};
}

}  // namespace

bool FrameDamage::Update(uint64_t layout, std::vector<Drawn> drawn, const PixelRect& output,
                         std::vector<PixelRect>& damage) {
    damage.clear();
    auto bySignature = [](const Drawn& a, const Drawn& b) {
        if (a.signature != b.signature) return a.signature < b.signature;
        return std::tie(a.bounds.x, a.bounds.y, a.bounds.w, a.bounds.h) < std::tie(b.bounds.x, b.bounds.y, b.bounds.w, b.bounds.h);
    };
    std::sort(drawn.begin(), drawn.end(), bySignature);
    const bool whole = !known_ || layout != layout_;
    if (!whole) {
        // What only one of the two frames draws, by a walk over both in order.
        auto changed = [&](const Drawn& d) {
            if (const PixelRect r = Clip(d.bounds, output); r.area() > 0) damage.push_back(r);
        };
        size_t i = 0, j = 0;
        while (i < last_.size() || j < drawn.size()) {
            if (j == drawn.size() || (i < last_.size() && bySignature(last_[i], drawn[j]))) {
                changed(last_[i++]);
            } else if (i == last_.size() || bySignature(drawn[j], last_[i])) {
                changed(drawn[j++]);
            } else {
                ++i, ++j;
            }
        }
        // Touching rectangles become one, until few are left.
        for (bool merged = true; merged;) {
            merged = false;
            for (size_t a = 0; a < damage.size() && !merged; ++a)
                for (size_t b = a + 1; b < damage.size() && !merged; ++b)
                    if (Touch(damage[a], damage[b]) || damage.size() > kMaxRects) {
                        damage[a] = Union(damage[a], damage[b]);
                        damage.erase(damage.begin() + static_cast<std::ptrdiff_t>(b));
                        merged = true;
                    }
        }
    }
    long area = 0;
    for (const PixelRect& r : damage) area += r.area();
    known_ = true;
    layout_ = layout;
    last_ = std::move(drawn);
    if (whole || static_cast<double>(area) > kWholeShare * static_cast<double>(output.area())) {
        damage.clear();
        return false;
    }
    return true;
}

}  // namespace platform
