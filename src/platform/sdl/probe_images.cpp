/*
 * Sets up two equal surfaces for comparing a blend of our own with SDL's: the caller draws into
 * ours_ directly and into sdls_ through the renderer. Fill has to come before both drawings, and
 * Same after them.
 */
#include "platform/sdl/probe_images.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/sdl/surface_row.h"

namespace platform::sdl {

ProbeImages::ProbeImages(int w, int h, const std::vector<uint32_t>& picture, int pictureW, SDL_BlendMode mode)
    : w_(w), h_(h) {
    // An incomplete last row is dropped: 10 pixels at a width of 4 give 2 rows.
    const int pictureH = pictureW > 0 ? static_cast<int>(picture.size()) / pictureW : 0;
    ours_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    sdls_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!ours_ || !sdls_ || pictureH <= 0 || !(renderer_ = SDL_CreateSoftwareRenderer(sdls_))) return;
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pictureW, pictureH);
    if (t && SDL_UpdateTexture(t, nullptr, picture.data(), pictureW * 4) == 0 && SDL_SetTextureBlendMode(t, mode) == 0)
        texture_ = t;
    else if (t)
        SDL_DestroyTexture(t);
}

ProbeImages::~ProbeImages() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (sdls_) SDL_FreeSurface(sdls_);
    if (ours_) SDL_FreeSurface(ours_);
}

void ProbeImages::Fill(const std::function<uint32_t()>& next) {
    // next is called once a pixel and its value goes to both surfaces, so they start out
    // identical.
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) SurfaceRow(ours_, y)[x] = SurfaceRow(sdls_, y)[x] = next();
}

bool ProbeImages::Same() const {
    // Queued draws must reach sdls_ before its memory is read.
    if (SDL_RenderFlush(renderer_) != 0) return false;
    for (int y = 0; y < h_; ++y)
        if (!std::equal(SurfaceRow(ours_, y), SurfaceRow(ours_, y) + w_, SurfaceRow(sdls_, y))) return false;
    return true;
}

}  // namespace platform::sdl
