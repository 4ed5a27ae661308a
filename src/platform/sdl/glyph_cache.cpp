/*
 * Draws and measures text from glyphs rendered once per size and weight and packed into texture
 * pages. Each public text call first asks Choose for an atlas, then walks the text code point by
 * code point, adding kerning and advance to a pen, while GlyphOf renders and packs glyphs on first
 * use. BeginFrame must separate the frames, because Choose uses the sizes asked for in the
 * previous one to tell a lasting size from a passing one. Pages are kept both as textures for
 * DrawLine and as plain alpha bytes for ComposeLine.
 */
#include "platform/sdl/glyph_cache.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/ttf_fonts.h"

namespace platform::sdl {
namespace {

// The code point that starts at byte `i` of UTF-8 text; moves `i` past it.
// Malformed bytes become U+FFFD.
uint32_t NextCodepoint(const std::string& s, size_t& i) {
    // The leading bits of the first byte give the number of bytes that follow: 0xE2 starts with
    // 1110, so two follow. A stray continuation byte gives -1.
    const auto b = static_cast<unsigned char>(s[i]);
    const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
    // A sequence cut off by the end of the text consumes one byte only, so the caller's loop still
    // advances and ends.
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return extra == 0 ? b : 0xFFFD;
    }
    // The mask keeps the payload bits of the first byte. For E2 82 AC it leaves 2, then each
    // following byte adds six bits: 0x82, then 0x20AC.
    uint32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
    for (int k = 1; k <= extra; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c >> 6) != 2) {
            // Only the first byte is skipped, so a valid character that begins at the offending
            // byte is still read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace

GlyphCache::GlyphCache(SDL_Renderer* renderer, TtfFonts& fonts) : renderer_(renderer), fonts_(fonts) {}

// Textures belong to their renderer, so the cache has to be destroyed while the renderer still
// exists. The fonts are left alone here.
GlyphCache::~GlyphCache() {
    for (auto& [key, atlas] : atlases_)
        for (SDL_Texture* t : atlas.pages) SDL_DestroyTexture(t);
}

void GlyphCache::BeginFrame() {
    askedLastFrame_.swap(askedThisFrame_);
    askedThisFrame_.clear();
}

// Finds the atlas for a size, or returns null when there is no font. Callers must multiply every
// atlas measure by scale, which differs from 1 only for a borrowed atlas. Measuring counts as
// asking for a size just as drawing does.
GlyphCache::Atlas* GlyphCache::Choose(float px, bool bold, float& scale) {
    // Sizes are rounded to whole pixels, so 23.6 and 24.4 share the atlas of 24 at scale 1.
    const int size = std::clamp(static_cast<int>(std::lround(px)), 4, 400);
    const Key key{size, bold};
    if (std::find(askedThisFrame_.begin(), askedThisFrame_.end(), key) == askedThisFrame_.end())
        askedThisFrame_.push_back(key);
    scale = 1;
    auto exact = atlases_.find(key);
    // An entry without a font records an earlier failure, so the font is not asked for again.
    if (exact != atlases_.end()) return exact->second.font ? &exact->second : nullptr;
    if (std::find(askedLastFrame_.begin(), askedLastFrame_.end(), key) == askedLastFrame_.end()) {
        // A passing size: borrow the nearest atlas when it is close enough to look right.
        Atlas* best = nullptr;
        float bestRatio = 1.6f;
        for (auto& [k, atlas] : atlases_) {
            if (k.second != bold || !atlas.font) continue;
            // The larger of the two quotients treats enlarging and shrinking alike. For px 30 an
            // atlas of 24 gives 1.25, which is under 1.6, and is borrowed at scale 1.25; an atlas
            // of 15 gives 2 and is passed over.
            const float r = std::max(px / k.first, k.first / px);
            if (r < bestRatio) bestRatio = r, best = &atlas;
        }
        if (best) {
            scale = px / best->px;
            return best;
        }
    }
    // Reached when the size was also asked for in the last frame, or when no atlas is near enough.
    // The page side doubles from 256 until it holds six font heights or reaches 2048: a height of
    // 60 needs 360 and gets 512.
    Atlas& atlas = atlases_[key];
    atlas.px = size;
    atlas.bold = bold;
    atlas.font = fonts_.Font(size, bold);
    if (!atlas.font) return nullptr;
    atlas.lineSkip = TTF_FontLineSkip(atlas.font);
    // A page holds at least a few rows of the biggest glyphs.
    atlas.pageSize = 256;
    while (atlas.pageSize < 6 * TTF_FontHeight(atlas.font) && atlas.pageSize < 2048) atlas.pageSize *= 2;
    return &atlas;
}

bool GlyphCache::AddPage(Atlas& atlas) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, atlas.pageSize,
                                       atlas.pageSize);
    if (!t) return false;
    ++texturesCreated_;
    // Transparent white rather than transparent black, so filtering at a glyph's edge changes only
    // alpha and does not darken the colour.
    std::vector<uint32_t> clear(static_cast<size_t>(atlas.pageSize) * atlas.pageSize, 0x00FFFFFFu);
    SDL_UpdateTexture(t, nullptr, clear.data(), atlas.pageSize * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    atlas.pages.push_back(t);
    // Static textures are not read back, so this copy of the alpha is what ComposeLine works from.
    // It must stay at the same index as its texture.
    atlas.coverage.emplace_back(static_cast<size_t>(atlas.pageSize) * atlas.pageSize, uint8_t{0});
    atlas.penX = atlas.penY = atlas.rowH = 0;
    return true;
}

const GlyphCache::Glyph& GlyphCache::GlyphOf(Atlas& atlas, uint32_t cp) {
    auto it = atlas.glyphs.find(cp);
    if (it != atlas.glyphs.end()) return it->second;
    // Entered before rendering, so a glyph that fails is remembered and not tried each time; it
    // keeps any advance found and is skipped when drawing.
    Glyph& g = atlas.glyphs[cp];
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(atlas.font, cp, &minx, &maxx, &miny, &maxy, &advance) == 0) g.advance = advance;
    // Negative only for a glyph that reaches left of the pen: minx -2 gives -2, while minx 3 gives
    // 0.
    g.xoff = std::min(0, minx);
    SDL_Surface* rendered = TTF_RenderGlyph32_Blended(atlas.font, cp, SDL_Color{255, 255, 255, 255});
    if (!rendered) return g;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return g;
    // A glyph larger than the page is cropped to it, which keeps the copies below inside the page.
    const int w = std::min(s->w, atlas.pageSize), h = std::min(s->h, atlas.pageSize);
    // Glyphs fill rows from left to right. On a page of 256 with the pen at 250, a width of 10
    // would end at 260, so a new row starts below the tallest glyph of the current one.
    if (atlas.pages.empty() || atlas.penX + w > atlas.pageSize) {
        atlas.penX = 0;
        atlas.penY += atlas.rowH + 1;
        atlas.rowH = 0;
    }
    // AddPage puts the pen back at the top left corner, so the glyph position must be read after
    // this step.
    if (atlas.pages.empty() || atlas.penY + h > atlas.pageSize) {
        if (!AddPage(atlas)) {
            SDL_FreeSurface(s);
            return g;
        }
    }
    g.page = static_cast<int>(atlas.pages.size()) - 1;
    g.x = atlas.penX, g.y = atlas.penY, g.w = w, g.h = h;
    // The glyph is white; only its alpha carries the shape, so colour comes from modulation.
    std::vector<uint8_t>& coverage = atlas.coverage.back();
    SDL_LockSurface(s);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        uint8_t* cov = &coverage[static_cast<size_t>(g.y + y) * atlas.pageSize + g.x];
        for (int x = 0; x < w; ++x) {
            row[x] |= 0x00FFFFFFu;
            cov[x] = static_cast<uint8_t>(row[x] >> 24);
        }
    }
    SDL_Rect r{g.x, g.y, w, h};
    SDL_UpdateTexture(atlas.pages.back(), &r, s->pixels, s->pitch);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    // The one-pixel gap keeps a neighbour from bleeding in when glyphs are drawn scaled or
    // rotated.
    atlas.penX += w + 1;
    atlas.rowH = std::max(atlas.rowH, h);
    return g;
}

// Sums whole pixels at the atlas size and scales once at the end, with the same kerning and
// advances as DrawLine. Without a font the width is 0.
float GlyphCache::Measure(const std::string& utf8, float px, bool bold) {
    float scale = 1;
    Atlas* atlas = Choose(px, bold, scale);
    if (!atlas) return 0;
    int width = 0;
    uint32_t prev = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodepoint(utf8, i);
        if (prev) width += TTF_GetFontKerningSizeGlyphs32(atlas->font, prev, cp);
        width += GlyphOf(*atlas, cp).advance;
        prev = cp;
    }
    return width * scale;
}

float GlyphCache::LineHeight(float px, bool bold) {
    float scale = 1;
    Atlas* atlas = Choose(px, bold, scale);
    // Without a font the requested size stands in, so lines still get some height.
    return atlas ? atlas->lineSkip * scale : px;
}

// Builds one alpha image of the line at its exact size. It returns false for a borrowed atlas, a
// missing font or a line with nothing visible, such as an empty one.
bool GlyphCache::ComposeLine(const std::string& utf8, float px, bool bold, LineImage& out) {
    float scale = 1;
    Atlas* atlas = Choose(px, bold, scale);
    if (!atlas || scale != 1) return false;
    // First the extent of the glyph images, then each image laid over the ones before it.
    int x0 = 0, x1 = 0, h = 0;
    for (int pass = 0; pass < 2; ++pass) {
        int pen = 0;
        uint32_t prev = 0;
        for (size_t i = 0; i < utf8.size();) {
            const uint32_t cp = NextCodepoint(utf8, i);
            if (prev) pen += TTF_GetFontKerningSizeGlyphs32(atlas->font, prev, cp);
            prev = cp;
            const Glyph& g = GlyphOf(*atlas, cp);
            if (g.page >= 0 && g.w > 0) {
                const int gx = pen + g.xoff;
                if (pass == 0) {
                    // The extent starts from 0, so x0 is never positive. A first glyph with offset
                    // -2 and width 12 gives x0 -2 and x1 10, hence a width of 12 with that glyph
                    // in column 0.
                    x0 = std::min(x0, gx), x1 = std::max(x1, gx + g.w), h = std::max(h, g.h);
                } else {
                    const std::vector<uint8_t>& page = atlas->coverage[static_cast<size_t>(g.page)];
                    for (int y = 0; y < g.h; ++y) {
                        const uint8_t* src = &page[static_cast<size_t>(g.y + y) * atlas->pageSize + g.x];
                        uint8_t* dst = &out.alpha[static_cast<size_t>(y) * out.width + (gx - x0)];
                        // Overlapping coverage is combined without exceeding 255: 128 over 128
                        // gives 128 + 128 - 64 = 192.
                        for (int x = 0; x < g.w; ++x) dst[x] = static_cast<uint8_t>(dst[x] + src[x] - dst[x] * src[x] / 255);
                    }
                }
            }
            pen += g.advance;
        }
        if (pass == 0) {
            if (x1 <= x0 || h <= 0) return false;
            out.left = x0;
            out.width = x1 - x0;
            out.height = h;
            out.alpha.assign(static_cast<size_t>(out.width) * h, 0);
        }
    }
    return true;
}

// Draws the line with y as the top of the glyph images. Upright glyphs are copied one by one,
// while rotated ones are collected per page and drawn together at the end.
void GlyphCache::DrawLine(const std::string& utf8, float px, bool bold, float x, float y, const uint8_t rgba[4],
                          const ScreenRotation& rotation) {
    float scale = 1;
    Atlas* atlas = Choose(px, bold, scale);
    if (!atlas) return;
    const bool straight = rotation.none();
    for (auto& list : perPage_) list.clear();
    for (SDL_Texture* page : atlas->pages) {
        // Pages are shared by all text of this size, so the colour is set again for every line.
        SDL_SetTextureColorMod(page, rgba[0], rgba[1], rgba[2]);
        SDL_SetTextureAlphaMod(page, rgba[3]);
    }
    // SDL_RenderGeometry ignores texture modulation, so rotated text carries its colour in the
    // vertices.
    const SDL_Color vc{rgba[0], rgba[1], rgba[2], rgba[3]};
    float pen = x;
    uint32_t prev = 0;
    for (size_t i = 0; i < utf8.size();) {
        const uint32_t cp = NextCodepoint(utf8, i);
        if (prev) pen += TTF_GetFontKerningSizeGlyphs32(atlas->font, prev, cp) * scale;
        prev = cp;
        const size_t pagesBefore = atlas->pages.size();
        const Glyph& g = GlyphOf(*atlas, cp);
        // GlyphOf may have just opened a page, which missed the colouring above and would draw
        // this glyph in white.
        if (atlas->pages.size() != pagesBefore) {
            SDL_Texture* page = atlas->pages.back();
            SDL_SetTextureColorMod(page, rgba[0], rgba[1], rgba[2]);
            SDL_SetTextureAlphaMod(page, rgba[3]);
        }
        if (g.page >= 0 && g.w > 0) {
            const float gx = pen + g.xoff * scale, gw = g.w * scale, gh = g.h * scale;
            SDL_Texture* page = atlas->pages[static_cast<size_t>(g.page)];
            if (straight) {
                SDL_Rect src{g.x, g.y, g.w, g.h};
                SDL_FRect dst{gx, y, gw, gh};
                SDL_RenderCopyF(renderer_, page, &src, &dst);
            } else {
                const float inv = 1.0f / atlas->pageSize;
                const float u0 = g.x * inv, v0 = g.y * inv, u1 = (g.x + g.w) * inv, v1 = (g.y + g.h) * inv;
                const float cx[4] = {gx, gx + gw, gx + gw, gx}, cy[4] = {y, y, y + gh, y + gh};
                const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
                SDL_Vertex v[4];
                for (int k = 0; k < 4; ++k) {
                    rotation.Apply(cx[k], cy[k], v[k].position.x, v[k].position.y);
                    v[k].color = vc;
                    v[k].tex_coord = {us[k], vs[k]};
                }
                // Grown here rather than before the loop, because the number of pages can rise
                // while the line is walked.
                if (perPage_.size() < atlas->pages.size()) perPage_.resize(atlas->pages.size());
                auto& list = perPage_[static_cast<size_t>(g.page)];
                // The corners run round the rectangle, so these indices split it into two
                // triangles that share the diagonal from 0 to 2.
                for (int k : {0, 1, 2, 0, 2, 3}) list.push_back(v[k]);
            }
        }
        pen += g.advance * scale;
    }
    // One call for each page with vertices, since a geometry call takes a single texture.
    if (!straight)
        for (size_t p = 0; p < atlas->pages.size() && p < perPage_.size(); ++p)
            if (!perPage_[p].empty())
                SDL_RenderGeometry(renderer_, atlas->pages[p], perPage_[p].data(), static_cast<int>(perPage_[p].size()),
                                   nullptr, 0);
}

}  // namespace platform::sdl
