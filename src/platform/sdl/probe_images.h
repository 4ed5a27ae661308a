#pragma once
// ProbeImages: two ARGB8888 images of one size, the second drawn into by a
// software renderer of its own, for checking once that our own drawing code
// gives exactly the pixels SDL gives.
#include <SDL2/SDL_blendmode.h>

#include <cstdint>
#include <functional>
#include <vector>

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform::sdl {

class ProbeImages {
public:
    /// Both images, and a texture of `picture` (`pictureW` pixels a row) blended in `mode`.
    ProbeImages(int w, int h, const std::vector<uint32_t>& picture, int pictureW, SDL_BlendMode mode);
    ~ProbeImages();
    ProbeImages(const ProbeImages&) = delete;
    ProbeImages& operator=(const ProbeImages&) = delete;

    bool ok() const { return texture_ != nullptr; }
    /// The image our own code draws into.
    SDL_Surface* ours() const { return ours_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Texture* texture() const { return texture_; }
    /// Sets every pixel of both images to the next value of `next`.
    void Fill(const std::function<uint32_t()>& next);
    /// True when SDL's draws went through and both images hold the same pixels.
    bool Same() const;

private:
    int w_, h_;
    SDL_Surface* ours_ = nullptr;
    SDL_Surface* sdls_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

}  // namespace platform::sdl
