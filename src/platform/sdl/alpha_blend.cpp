/*
 * Alpha-blends 32-bit pictures straight into a surface's memory instead of going through SDL's
 * renderer. Control starts at Accepts, which runs Probe once and remembers the answer; after a
 * true, Blend writes the rows, using Over2 for mixed groups of four pixels and FlatBlend::Over for
 * what is left of a row. Where a renderer shares the target, Clip comes before Blend, since it
 * flushes the queued draws and supplies the clip rectangle.
 */
#include "platform/sdl/alpha_blend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/sdl/flat_blend.h"
#include "platform/sdl/probe_images.h"
#include "platform/sdl/surface_row.h"

namespace platform::sdl {
namespace {

#if defined(__SSE2__)
// FlatBlend::Over for two pixels, their channels widened to 16 bits.
__m128i Over2(__m128i s, __m128i d) {
    const __m128i full = _mm_set1_epi16(255), alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);  // each pixel's alpha in its lanes
    // The colour channels times the alpha, the alpha channel times 255.
    const __m128i times = _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full));
    // A product is at most 255 * 255 = 65025, which fits an unsigned 16-bit lane, and the logical
    // shift does not take its top bit for a sign. With s = 200, a = 128 and d = 100, 25600 >> 8 =
    // 100 plus 12700 >> 8 = 49 gives 149.
    return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s, times), 8),
                         _mm_srli_epi16(_mm_mullo_epi16(d, _mm_sub_epi16(full, a)), 8));
}
#endif

}  // namespace

AlphaBlend::AlphaBlend(SDL_Surface* target)
    : target_(target), argb_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888) {}

bool AlphaBlend::Accepts() {
    if (!argb_) return false;
    if (!agrees_) agrees_ = Probe();
    return *agrees_;
}

SDL_Rect AlphaBlend::Clip(SDL_Renderer* renderer) {
    // Stands for no clip: Blend cuts it down to the target, and 1 << 20 is small enough for x + w
    // to stay within an int.
    SDL_Rect clip{0, 0, 1 << 20, 1 << 20};
    if (SDL_RenderIsClipEnabled(renderer)) SDL_RenderGetClipRect(renderer, &clip);
    // SDL may queue draws, so without this flush older ones could land on top of pixels that Blend
    // writes directly.
    SDL_RenderFlush(renderer);
    return clip;
}

// Checks neither the target's pointer nor its format, so Accepts must have returned true first.
void AlphaBlend::Blend(const uint32_t* pixels, int pitch, const SDL_Rect& rect, const SDL_Rect& clip) {
    const int x0 = std::max({rect.x, clip.x, 0}), y0 = std::max({rect.y, clip.y, 0});
    const int x1 = std::min({rect.x + rect.w, clip.x + clip.w, target_->w});
    const int y1 = std::min({rect.y + rect.h, clip.y + clip.h, target_->h});
    for (int y = y0; y < y1; ++y) {
        // Moved back by rect.x so that src and row share the target's x: with rect.x = -10 and x0
        // = 0, src[0] is the eleventh pixel of the picture's row.
        const uint32_t* src = pixels + static_cast<ptrdiff_t>(y - rect.y) * pitch - rect.x;
        uint32_t* row = SurfaceRow(target_, y);
        int x = x0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
        for (; x + 4 <= x1; x += 4) {
            const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
            const __m128i a = _mm_and_si128(s, alpha);
            const __m128i clear = _mm_cmpeq_epi32(a, zero), opaque = _mm_cmpeq_epi32(a, alpha);
            if (_mm_movemask_epi8(clear) == 0xFFFF) continue;  // wholly transparent: the target stays
            auto* at = reinterpret_cast<__m128i*>(row + x);
            if (_mm_movemask_epi8(opaque) == 0xFFFF) {  // wholly opaque: the picture replaces it
                _mm_storeu_si128(at, s);
                continue;
            }
            const __m128i d = _mm_loadu_si128(at);
            const __m128i mixed = _mm_packus_epi16(Over2(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                                   Over2(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
            // As SDL does, a transparent pixel leaves the target and an opaque one replaces it.
            const __m128i out = _mm_or_si128(_mm_and_si128(opaque, s), _mm_andnot_si128(opaque, mixed));
            _mm_storeu_si128(at, _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out)));
        }
#endif
        for (; x < x1; ++x) {
            const uint32_t s = src[x], a = s >> 24;
            if (a == 255)
                row[x] = s;
            else if (a != 0)
                row[x] = FlatBlend::Over(s, row[x]);
        }
    }
}

bool AlphaBlend::Probe() {
    // Every alpha against every colour value, over varied target pixels.
    constexpr int kW = 256, kH = 8;
    uint32_t seed = 99;
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    std::vector<uint32_t> picture(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (uint32_t v = 0; v < kW; ++v) {
            // 37 is odd, so rows 4 to 7 each still hold all 256 alphas, in the order 11, 48, 85
            // and so on, which puts unlike alphas in one group of four.
            const uint32_t a = y < 4 ? v : (v * 37 + 11) & 255, c = y < 4 ? next() >> 8 : v * 0x010101u ^ (y * 0x1F2F3Fu);
            picture[y * kW + v] = a << 24 | (c & 0xFFFFFF);
        }
    ProbeImages probe(kW, kH, picture, kW, SDL_BLENDMODE_BLEND);
    if (!probe.ok()) return false;
    probe.Fill(next);
    if (SDL_RenderCopy(probe.renderer(), probe.texture(), nullptr, nullptr) != 0) return false;
    // Calls Blend on a fresh object without asking Accepts, which would start another Probe.
    AlphaBlend(probe.ours()).Blend(picture.data(), kW, {0, 0, kW, kH}, {0, 0, kW, kH});
    return probe.Same();
}

}  // namespace platform::sdl
