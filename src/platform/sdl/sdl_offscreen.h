#pragma once
// SdlOffscreen: the SDL renderer drawing into an image in memory with SDL's
// software renderer; no display is needed. Screenshots, checks of what a
// player sees, and the rendering benchmark use it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;

namespace platform {
class World;
class PictureLibrary;
}  // namespace platform

namespace platform::sdl {

class SdlRenderer;

class SdlOffscreen {
public:
    /// `pictureFolder` keeps rasterised pictures between runs (empty: none kept).
    /// With `sdlBlendsOnly`, every blend is SDL's (none by our own code into the image).
    SdlOffscreen(const PictureLibrary& pictures, int width = 1200, int height = 800, const std::string& pictureFolder = {},
                 bool sdlBlendsOnly = false);
    ~SdlOffscreen();
    SdlOffscreen(const SdlOffscreen&) = delete;
    SdlOffscreen& operator=(const SdlOffscreen&) = delete;

    bool ok() const { return renderer_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Draws the world's current state into the image.
    void Render(World& world);
    /// The next Render draws the whole image rather than what changed.
    void RedrawWhole();
    struct Rgb {
        uint8_t r, g, b;
    };
    Rgb Pixel(int x, int y) const;
    /// Writes the image as a PNG file; false (with a log line) on failure.
    bool SavePng(const std::string& path) const;
    long texturesCreated() const;
    /// The objects whose text did not fit its box with a margin, or the view, in the last frame.
    const std::vector<std::string>& overflowingTexts() const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
};

}  // namespace platform::sdl
