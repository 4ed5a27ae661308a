#pragma once
// PictureDiskCache: rasterised pictures kept between runs in a folder, so that
// a start draws its first frame without rasterising what it drew last time.
//
// A file is found by a fingerprint of everything that decides its pixels: the
// picture's shapes, the pixel size, the fonts' identity and the program's
// build. A change of the art code gives other shapes, a change of the
// rasteriser another build, so either finds no file and rasterises afresh.
// Every file holds its fingerprint, its size and a checksum of its pixels,
// checked on reading: a damaged, cut short or foreign file is rasterised again
// and written anew. A file is written under a temporary name and renamed into
// place, so a killed process never leaves half a file under a real name. The
// files of other builds are removed when the cache opens, so the folder holds
// one build's pictures at most. A folder that cannot be written costs only the
// time to rasterise: the pictures are drawn as without a cache.
#include <cstdint>
#include <string>

#include "platform/render/picture.h"
#include "platform/render/picture_rasterizer.h"
#include "platform/render/pixmap.h"

namespace platform {

class PictureDiskCache {
public:
    /// An empty folder, or a program without a build identity, keeps nothing.
    /// `fontIdentity` names the fonts the text shapes are drawn with (their
    /// files, sizes and times), so that other fonts give other pixels.
    PictureDiskCache(std::string folder, std::string fontIdentity);

    /// The pixels of `picture` at width x height: read from the folder when a
    /// sound file of exactly this content is there, else rasterised and written.
    Pixmap Get(const Picture& picture, int width, int height, const PictureRasterizer& rasterizer);

    /// The folder of this build's files; empty when the cache is off.
    const std::string& folder() const { return folder_; }
    /// Pictures read from files and rasterised since the cache opened.
    long reads() const { return reads_; }
    long rasterised() const { return rasterised_; }

    /// The fingerprint of a picture at a pixel size under this cache's fonts and build.
    uint64_t Fingerprint(const Picture& picture, int width, int height) const;

private:
    bool Read(const std::string& file, uint64_t fingerprint, int width, int height, Pixmap& out) const;
    void Write(const std::string& file, uint64_t fingerprint, const Pixmap& pixels) const;

    std::string folder_;
    uint64_t salt_ = 0;
    long reads_ = 0, rasterised_ = 0;
};

}  // namespace platform
