/*
 * Opens the regular and bold game fonts at the sizes asked for, keeps them open for reuse, and
 * renders lines of text to coverage bytes. RenderLine gets its font through Font, which looks in
 * the cache before opening the file that FontPath names. If SDL_ttf did not start, both simply
 * report failure.
 */
#include "platform/sdl/ttf_fonts.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/log/log.h"

namespace platform::sdl {

TtfFonts::TtfFonts() { ready_ = TTF_Init() == 0; }

TtfFonts::~TtfFonts() {
    // Fonts must be closed before TTF_Quit. Null entries are sizes that failed to open.
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

std::string TtfFonts::FontPath(bool bold) {
    const char* file = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    if (const char* dir = std::getenv("SLOTS_FONT_DIR"); dir && *dir) return std::string(dir) + "/" + file;
    return std::string("/usr/share/fonts/truetype/dejavu/") + file;
}

// Replacing a font file with one of another size or time changes this string, as does another
// folder; a missing file contributes zeros for both.
std::string TtfFonts::Identity() {
    std::string id;
    for (bool bold : {false, true}) {
        const std::string path = FontPath(bold);
        std::error_code ec;
        const auto size = std::filesystem::file_size(path, ec);
        // Some standard libraries count file times in 128 bits, which to_string does not take.
        const auto time = static_cast<long long>(std::filesystem::last_write_time(path, ec).time_since_epoch().count());
        id += path + ":" + std::to_string(ec ? 0 : size) + ":" + std::to_string(ec ? 0 : time) + ";";
    }
    return id;
}

// The returned font stays owned by the cache, so callers must not close it.
TTF_Font* TtfFonts::Font(int pixelSize, bool bold) {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 1000);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(FontPath(bold).c_str(), pixelSize);
    if (!font && !reported_) {
        reported_ = true;
        Log::Error("cannot open the game font " + FontPath(bold) + " (" + TTF_GetError() +
                   "); install fonts-dejavu-core or set SLOTS_FONT_DIR");
    }
    if (font) TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    // A failure is stored as null too, so the same size is not opened from disk again at each
    // call.
    fonts_[key] = font;
    return font;
}

bool TtfFonts::RenderLine(const std::string& utf8, int pixelSize, bool bold, Coverage& out) {
    TTF_Font* font = Font(pixelSize, bold);
    if (!font || utf8.empty()) return false;
    // Drawn in opaque white, so each pixel's alpha is the glyph coverage alone and callers can
    // apply their own colour.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) return false;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (!s) return false;
    out.width = s->w;
    out.height = s->h;
    out.alpha.resize(static_cast<size_t>(s->w) * s->h);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Surface rows may be padded, hence the step by pitch, while the output is packed: at
        // width 3, pixel (1, 2) goes to index 7.
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) out.alpha[static_cast<size_t>(y) * s->w + x] = static_cast<uint8_t>(row[x] >> 24);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace platform::sdl
