#pragma once
// PictureCache: textures of library pictures, each rasterised once per pixel
// size. A new size of a picture that already has a texture is first drawn
// scaled from the nearest one; it gets its own texture once it has been asked
// for in several frames in a row (so a scale tween does not rasterise every frame),
// or at once when the nearest one is so much smaller that its pixels would show.
// Names missing from the library get a visible placeholder and one log line.
// Each texture keeps how its pixels split by opacity, so that drawing it at its
// own size can copy the opaque parts, blend the rest and skip what is empty.
// With a picture folder, rasterised pixels are kept there between runs. For a
// software target the texture's pixels are also kept in memory, for drawing
// them straight into the target.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/alpha_regions.h"
#include "platform/render/picture_disk_cache.h"
#include "platform/render/picture_library.h"
#include "platform/sdl/texture_formats.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
class GlyphSource;
}

namespace platform::sdl {

class PictureCache {
public:
    /// `pictureFolder` keeps rasterised pictures between runs (empty: none kept);
    /// `keepPixels` keeps each texture's pixels in its entry.
    PictureCache(SDL_Renderer* renderer, const PictureLibrary& library, GlyphSource& glyphs, TextureFormats formats,
                 const std::string& pictureFolder = {}, bool keepPixels = false);
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        AlphaRegions regions;
        // The texture's pixel format, and when every pixel is the same, that pixel in it.
        uint32_t format = 0;
        bool uniform = false;
        uint32_t pixel = 0;
        // With `keepPixels`: the texture's pixels in `format`, rows packed.
        std::vector<uint32_t> pixels;
        bool opaque() const { return regions.opaque(); }
    };
    void BeginFrame();
    /// The texture to draw a picture at a pixel size from (its own size may differ); null on failure.
    /// The entry stays valid until the next BeginFrame.
    const Entry* Get(const std::string& name, int width, int height);
    long texturesCreated() const { return texturesCreated_; }
    /// Pixels held in textures; older unused sizes are dropped past a budget.
    size_t pixelsHeld() const { return pixelsHeld_; }

private:
    struct Item {
        Entry entry;
        uint64_t lastUsed = 0;
    };
    // A size without a texture yet: the frames in a row it was asked for.
    struct Streak {
        int width = 0, height = 0;
        uint64_t lastFrame = 0;
        int frames = 0;
    };
    struct Sizes {
        std::vector<std::unique_ptr<Item>> made;
        std::vector<Streak> waiting;
    };
    const Entry* Create(const std::string& name, Sizes& sizes, int w, int h);
    void Evict();

    SDL_Renderer* renderer_;
    const PictureLibrary& library_;
    GlyphSource& glyphs_;
    TextureFormats formats_;
    PictureDiskCache disk_;
    bool keepPixels_;
    std::unordered_map<std::string, Sizes> byName_;
    std::set<std::string> reported_;
    std::vector<uint8_t> upload_;
    uint64_t frame_ = 0;
    size_t pixelsHeld_ = 0;
    long texturesCreated_ = 0;
};

}  // namespace platform::sdl
