#include "platform/sdl/scaled_copy.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/probe_images.h"
#include "platform/sdl/surface_row.h"

namespace platform::sdl {
namespace {

// SDL's blend of a source pixel over a target pixel, each channel divided exactly.
uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24, keep = 255 - a;
    uint32_t out = (a + keep * (d >> 24) / 255) << 24;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = ((s >> shift) & 255) * a / 255;
        out |= (c + keep * ((d >> shift) & 255) / 255) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// x / 255 for every 16-bit lane up to 255 · 255, exactly.
__m128i Div255(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Over for two pixels, their channels widened to 16 bits.
__m128i Over2(__m128i s, __m128i d) {
    const __m128i full = _mm_set1_epi16(255), alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);  // each pixel's alpha in its lanes
    // The colour channels times the alpha, the alpha channel kept as it is.
    const __m128i times = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
    const __m128i own = Div255(_mm_mullo_epi16(s, times));
    return _mm_add_epi16(own, Div255(_mm_mullo_epi16(d, _mm_sub_epi16(full, a))));
}
#endif

SDL_Rect Rounded(double x0, double y0, double x1, double y1) {
    return {static_cast<int>(std::round(x0)), static_cast<int>(std::round(y0)), static_cast<int>(std::round(x1 - x0)),
            static_cast<int>(std::round(y1 - y0))};
}

}  // namespace

ScaledCopy::ScaledCopy(SDL_Surface* target)
    : target_(target), argb_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888) {}

bool ScaledCopy::Draw(const Source& source, const SDL_Rect& from, const SDL_FRect& to, const SDL_Rect& clip, bool blend,
                      std::span<const SDL_Rect> hidden) {
    if (!argb_ || !source.pixels) return false;
    Axis x, y;
    if (!Map(source, from, to, clip, blend, x, y)) return false;
    std::optional<bool>& agrees = agrees_[blend ? 1 : 0];
    if (!agrees) agrees = Probe(blend);
    if (!*agrees) return false;
    if (x.begin >= x.end || y.begin >= y.end) return true;
    if (blend) {
        Blend(source, x, y);
    } else {
        Copy(source, x, y, hidden);
    }
    return true;
}

bool ScaledCopy::Map(const Source& source, const SDL_Rect& from, const SDL_FRect& to, const SDL_Rect& clip, bool blend,
                     Axis& x, Axis& y) const {
    // SDL's software renderer cuts the destination to whole pixels toward zero.
    const int dx = static_cast<int>(to.x), dy = static_cast<int>(to.y);
    const int dw = static_cast<int>(to.w), dh = static_cast<int>(to.h);
    if (dw <= 0 || dh <= 0 || from.w <= 0 || from.h <= 0 || from.x < 0 || from.y < 0 || from.x + from.w > source.width ||
        from.y + from.h > source.height)
        return false;
    if ((from.w == dw && from.h == dh) || std::max({from.w, from.h, dw, dh}) > 0xFFFF) return false;  // not scaled, or too large
    const SDL_Rect surface{0, 0, target_->w, target_->h};
    SDL_Rect c{};
    if (!SDL_IntersectRect(&clip, &surface, &c)) return false;
    auto axis = [](int begin, int end, int origin, int src, int srcLength, int dstLength) {
        return Axis{begin, end, origin, src, static_cast<uint32_t>((srcLength << 16) / dstLength)};
    };
    if (dx < 0 || dy < 0 || dx + dw > surface.w || dy + dh > surface.h) {
        // Reaching past the target: SDL scales the whole into an image of the
        // destination's size, then copies that within the clip (it blends it
        // with a blitter of its own, so blends are left to it).
        if (blend) return false;
        x = axis(std::max(dx, c.x), std::min(dx + dw, c.x + c.w), dx, from.x, from.w, dw);
        y = axis(std::max(dy, c.y), std::min(dy + dh, c.y + c.h), dy, from.y, from.h, dh);
        return true;
    }
    // Within the target: the clip cuts the destination, and the source by the
    // same share, both rounded to whole pixels, and the rest is scaled between them.
    const double scaleW = static_cast<double>(dw) / from.w, scaleH = static_cast<double>(dh) / from.h;
    double dx0 = dx - c.x, dy0 = dy - c.y, dx1 = dx0 + dw, dy1 = dy0 + dh;
    double sx0 = from.x, sy0 = from.y, sx1 = sx0 + from.w, sy1 = sy0 + from.h;
    if (dx0 < 0) sx0 -= dx0 / scaleW, dx0 = 0;
    if (dx1 > c.w) sx1 -= (dx1 - c.w) / scaleW, dx1 = c.w;
    if (dy0 < 0) sy0 -= dy0 / scaleH, dy0 = 0;
    if (dy1 > c.h) sy1 -= (dy1 - c.h) / scaleH, dy1 = c.h;
    SDL_Rect s = Rounded(sx0, sy0, sx1, sy1), d = Rounded(dx0 + c.x, dy0 + c.y, dx1 + c.x, dy1 + c.y);
    const SDL_Rect whole{0, 0, source.width, source.height};
    SDL_IntersectRect(&whole, &s, &s);
    SDL_IntersectRect(&c, &d, &d);
    if (d.w <= 0 || d.h <= 0 || s.w <= 0 || s.h <= 0) {
        x = y = Axis{};  // nothing drawn
        return true;
    }
    x = axis(d.x, d.x + d.w, d.x, s.x, s.w, d.w);
    y = axis(d.y, d.y + d.h, d.y, s.y, s.h, d.h);
    return true;
}

void ScaledCopy::Copy(const Source& source, const Axis& x, const Axis& y, std::span<const SDL_Rect> hidden) {
    // Bands of rows between the hidden rectangles' top and bottom edges: in
    // each, the same columns are drawn.
    edges_.assign({y.begin, y.end});
    for (const SDL_Rect& h : hidden)
        for (int e : {h.y, h.y + h.h})
            if (e > y.begin && e < y.end) edges_.push_back(e);
    std::sort(edges_.begin(), edges_.end());
    edges_.erase(std::unique(edges_.begin(), edges_.end()), edges_.end());
    for (size_t b = 0; b + 1 < edges_.size(); ++b) {
        const int y0 = edges_[b], y1 = edges_[b + 1];
        spans_.assign({SDL_Rect{x.begin, 0, x.end - x.begin, 0}});
        for (const SDL_Rect& h : hidden) {
            if (h.y > y0 || h.y + h.h < y1) continue;  // beside this band
            for (size_t k = spans_.size(); k-- > 0;) {
                const SDL_Rect s = spans_[k];
                const int l = std::max(s.x, h.x), r = std::min(s.x + s.w, h.x + h.w);
                if (l >= r) continue;
                spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(k));
                if (r < s.x + s.w) spans_.push_back({r, 0, s.x + s.w - r, 0});
                if (l > s.x) spans_.push_back({s.x, 0, l - s.x, 0});
            }
        }
        CopyRows(source, x, y, y0, y1);
    }
}

void ScaledCopy::CopyRows(const Source& source, const Axis& x, const Axis& y, int y0, int y1) {
    // The drawn columns split into runs that take consecutive source pixels.
    runs_.clear();
    for (const SDL_Rect& span : spans_)
        for (int t = span.x; t < span.x + span.w; ++t) {
            const int s = x.At(t);
            if (!runs_.empty() && runs_.back().x + runs_.back().length == t && runs_.back().src + runs_.back().length == s)
                ++runs_.back().length;
            else
                runs_.push_back({t, s, 1});
        }
    int lastSource = -1;
    const uint32_t* last = nullptr;
    for (int t = y0; t < y1; ++t) {
        uint32_t* row = SurfaceRow(target_, t);
        const int s = y.At(t);
        if (s == lastSource) {
            // The row above took the same source row.
            for (const SDL_Rect& span : spans_)
                std::memcpy(row + span.x, last + span.x, static_cast<size_t>(span.w) * 4);
        } else {
            const uint32_t* src = source.pixels + static_cast<size_t>(s) * source.width;
            for (const Run& r : runs_) {
                if (r.length < 4)
                    std::copy_n(src + r.src, r.length, row + r.x);
                else
                    std::memcpy(row + r.x, src + r.src, static_cast<size_t>(r.length) * 4);
            }
        }
        lastSource = s;
        last = row;
    }
}

void ScaledCopy::Blend(const Source& source, const Axis& x, const Axis& y) {
    const int n = x.end - x.begin;
    columns_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) columns_[i] = x.At(x.begin + i);
    for (int t = y.begin; t < y.end; ++t) {
        uint32_t* row = SurfaceRow(target_, t) + x.begin;
        const uint32_t* src = source.pixels + static_cast<size_t>(y.At(t)) * source.width;
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        for (; i + 4 <= n; i += 4) {
            const uint32_t p0 = src[columns_[i]], p1 = src[columns_[i + 1]], p2 = src[columns_[i + 2]],
                           p3 = src[columns_[i + 3]];
            if (((p0 | p1 | p2 | p3) >> 24) == 0) continue;  // wholly transparent: the target stays
            const __m128i s = _mm_set_epi32(static_cast<int>(p3), static_cast<int>(p2), static_cast<int>(p1),
                                            static_cast<int>(p0));
            auto* at = reinterpret_cast<__m128i*>(row + i);
            if (((p0 & p1 & p2 & p3) >> 24) == 255) {  // wholly opaque: the source replaces it
                _mm_storeu_si128(at, s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(at);
            const __m128i lo = Over2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
            const __m128i hi = Over2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
            _mm_storeu_si128(at, _mm_packus_epi16(lo, hi));
        }
#endif
        for (; i < n; ++i) row[i] = Over(src[columns_[i]], row[i]);
    }
}

bool ScaledCopy::Probe(bool blend) {
    // A few draws both ways, scaled up and down, cut by the clip and by the
    // target's edges, over varied pixels with every kind of alpha.
    constexpr int kW = 67, kH = 45, kSrcW = 29, kSrcH = 19;
    struct Case {
        SDL_Rect from;
        SDL_FRect to;
        SDL_Rect clip;
    };
    const Case cases[] = {
        {{0, 0, kSrcW, kSrcH}, {-4.6f, -2.2f, 75.3f, 51.8f}, {0, 0, kW, kH}},
        {{0, 0, kSrcW, kSrcH}, {3.7f, 2.4f, 50.6f, 33.9f}, {9, 6, 31, 22}},
        {{0, 0, kSrcW, kSrcH}, {5.2f, 4.9f, 21.3f, 13.5f}, {0, 0, kW, kH}},
        {{3, 2, 20, 15}, {1.5f, 30.8f, 60.2f, 12.1f}, {2, 31, 40, 9}},
    };
    uint32_t seed = 12345;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    std::vector<uint32_t> pixels(kSrcW * kSrcH);
    for (uint32_t& p : pixels) {
        const uint32_t v = next(), kind = v >> 30;
        const uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : (next() >> 24);
        p = a << 24 | (v & 0xFFFFFF);
    }
    ProbeImages probe(kW, kH, pixels, kSrcW, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    if (!probe.ok()) return false;
    ScaledCopy copy(probe.ours());
    copy.agrees_[blend ? 1 : 0] = true;
    const Source source{pixels.data(), kSrcW, kSrcH};
    for (const Case& k : cases) {
        probe.Fill(next);
        if (!copy.Draw(source, k.from, k.to, k.clip, blend)) continue;  // one it leaves to SDL anyway
        if (SDL_RenderSetClipRect(probe.renderer(), &k.clip) != 0 ||
            SDL_RenderCopyF(probe.renderer(), probe.texture(), &k.from, &k.to) != 0 || !probe.Same())
            return false;
    }
    return true;
}

}  // namespace platform::sdl
