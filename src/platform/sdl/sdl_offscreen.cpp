/*
 * Stacks three layers, each needing the one before: a surface in memory, SDL's software renderer
 * drawing into it, and the SdlRenderer that draws the world. If one of the first two cannot be
 * made, the drawer stays null and drawing calls do nothing, so callers check ok() after
 * construction. Pixels and PNG files are read straight from the surface.
 */
#include "platform/sdl/sdl_offscreen.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "platform/log/log.h"
#include "platform/sdl/sdl_renderer.h"

namespace platform::sdl {

SdlOffscreen::SdlOffscreen(const PictureLibrary& pictures, int width, int height, const std::string& pictureFolder,
                           bool sdlBlendsOnly)
    : width_(width), height_(height) {
    // Pixel depends on this format: it reads 32-bit words and shifts the colours out of them.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        Log::Error(std::string("cannot create the offscreen renderer: ") + SDL_GetError());
        return;
    }
    // Passing the surface lets the drawer write pixels into it directly; null leaves all blending
    // to SDL.
    drawer_ = std::make_unique<SdlRenderer>(renderer_, pictures, false, surface_->format->format, pictureFolder,
                                           sdlBlendsOnly ? nullptr : surface_);
}

SdlOffscreen::~SdlOffscreen() {
    // Taken down in reverse order, as the drawer uses the renderer and the renderer draws into the
    // surface.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void SdlOffscreen::Render(World& world) {
    if (drawer_) drawer_->Render(world);
}

void SdlOffscreen::RedrawWhole() {
    if (drawer_) drawer_->RedrawWhole();
}

SdlOffscreen::Rgb SdlOffscreen::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0};
    // The pitch counts bytes, so the row is found on a byte pointer before the cast to pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    const uint32_t p = row[x];
    // The casts keep the low byte: 0xFF102030 gives 0x10, 0x20, 0x30.
    return {static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8), static_cast<uint8_t>(p)};
}

bool SdlOffscreen::SavePng(const std::string& path) const {
    if (!surface_) return false;
    // The image is opaque: an RGB file is smaller.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_RGB24, 0);
    const bool saved = rgb && IMG_SavePNG(rgb, path.c_str()) == 0;
    if (rgb) SDL_FreeSurface(rgb);
    if (!saved) Log::Error("cannot write " + path + ": " + IMG_GetError());
    return saved;
}

long SdlOffscreen::texturesCreated() const { return drawer_ ? drawer_->texturesCreated() : 0; }

const std::vector<std::string>& SdlOffscreen::overflowingTexts() const {
    // Static, so the returned reference stays valid when there is no drawer.
    static const std::vector<std::string> kNone;
    return drawer_ ? drawer_->overflowingTexts() : kNone;
}

}  // namespace platform::sdl
