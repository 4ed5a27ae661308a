/*
 * Blends a single colour into a rectangle of a surface with plain integer arithmetic on its rows.
 * Accepts looks the colour up in accepted_ and, at first sight of it, has Probe compare Over with
 * SDL's own drawing; after a true, Blend works out the colour's fixed share once and BlendRow adds
 * what is kept of each pixel. Over and BlendRow must stay equal bit for bit, because Probe tests
 * the former while Blend runs the latter.
 */
#include "platform/sdl/flat_blend.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <vector>

#include "platform/sdl/simd_clones.h"
#include "platform/sdl/surface_row.h"

namespace platform::sdl {
namespace {

// `base` plus what `keep` keeps of each pixel, two channels in each product:
// each stays within its own 16 bits.
SLOTS_SIMD_CLONES void BlendRow(uint32_t* row, int n, uint32_t base, uint32_t keep) {
    for (int x = 0; x < n; ++x) {
        const uint32_t d = row[x];
        const uint32_t rb = ((d & 0xFF00FFu) * keep >> 8) & 0xFF00FFu;
        // Shifted down before the product, alpha and green land in their own top bytes and need no
        // shift back. Base and kept share come to at most 254 a channel, so the sum below cannot
        // carry into the next channel.
        const uint32_t ag = (((d >> 8) & 0xFF00FFu) * keep) & 0xFF00FF00u;
        row[x] = base + (ag | rb);
    }
}

}  // namespace

FlatBlend::FlatBlend(SDL_Surface* target)
    : target_(target), argb_(target && target->format->format == SDL_PIXELFORMAT_ARGB8888) {}

bool FlatBlend::Accepts(uint32_t format, uint32_t pixel) {
    if (!argb_ || format != SDL_PIXELFORMAT_ARGB8888) return false;
    auto [it, fresh] = accepted_.try_emplace(pixel, false);
    if (fresh) it->second = Probe(pixel);
    return it->second;
}

bool FlatBlend::Probe(uint32_t pixel) const {
    // Every value of every channel, against varied neighbours in the other channels.
    constexpr int kW = 256, kH = 4;
    std::vector<uint32_t> under(kW * kH);
    for (int y = 0; y < kH; ++y)
        for (uint32_t v = 0; v < kW; ++v) {
            const uint32_t w = (v * 97 + y * 61) & 255, u = (v * 13 + 7 + y * 151) & 255;
            const uint32_t mixes[kH] = {v << 24 | v << 16 | w << 8 | u, u << 24 | w << 16 | v << 8 | w,
                                        w << 24 | u << 16 | w << 8 | v, 255u << 24 | v << 16 | u << 8 | w};
            under[y * kW + v] = mixes[y];
        }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = s ? SDL_CreateSoftwareRenderer(s) : nullptr;
    SDL_Texture* t = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kW, kH) : nullptr;
    // Stays false when something cannot be created or drawn; the colour is then refused, and
    // Accepts remembers that.
    bool same = false;
    if (t) {
        for (int y = 0; y < kH; ++y)
            std::copy_n(&under[y * kW], kW, SurfaceRow(s, y));
        const std::vector<uint32_t> flat(kW * kH, pixel);
        SDL_UpdateTexture(t, nullptr, flat.data(), kW * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        if (SDL_RenderCopy(r, t, nullptr, nullptr) == 0 && SDL_RenderFlush(r) == 0) {
            same = true;
            for (int y = 0; y < kH && same; ++y) {
                const uint32_t* row = SurfaceRow(s, y);
                // Over has no shortcut for alpha 0 or 255, where a full channel of 255 comes out
                // as 254, so a colour that SDL skips or copies outright is refused here.
                for (int x = 0; x < kW && same; ++x) same = row[x] == Over(pixel, under[y * kW + x]);
            }
        }
    }
    if (t) SDL_DestroyTexture(t);
    if (r) SDL_DestroyRenderer(r);
    if (s) SDL_FreeSurface(s);
    return same;
}

void FlatBlend::Blend(uint32_t pixel, const SDL_Rect& rect) {
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, target_->w), y1 = std::min(rect.y + rect.h, target_->h);
    if (x1 <= x0 || y1 <= y0) return;
    // Each channel is the colour's share, the same everywhere, plus what is kept of the target's.
    const uint32_t a = pixel >> 24, keep = 255 - a;
    // For pixel 0x80FF0000, a is 128 and keep 127, so base is 0x7F7F0000; over white, each channel
    // keeps 255 * 127 >> 8 = 126, giving 0xFDFD7E7E.
    uint32_t base = (255 * a >> 8) << 24;
    for (int shift = 0; shift < 24; shift += 8) base |= (((pixel >> shift) & 255) * a >> 8) << shift;
    for (int y = y0; y < y1; ++y)
        BlendRow(SurfaceRow(target_, y) + x0, x1 - x0, base, keep);
}

}  // namespace platform::sdl
