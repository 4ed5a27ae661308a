/*
 * Divides a pixmap into tiles, classes each by its alpha bytes and merges equal neighbours into
 * rectangles. One pass goes down the tile rows: each row becomes runs of one kind, a run matching
 * an open one takes over its start row, and open runs that find no match are emitted. The finished
 * list is sorted, and the pixmap counts as opaque if a single opaque rectangle covers it.
 */
#include "platform/render/alpha_regions.h"

#include <algorithm>
#include <cstdint>

namespace platform {
namespace {

enum class TileKind : uint8_t { Empty, Mixed, Opaque };

// A run of tiles of one kind in a row of tiles, still growing downwards.
struct Run {
    int x0, x1;  // tile columns, end exclusive
    TileKind kind;
    int y0;  // first tile row
};

}  // namespace

// A pixmap with no area or too few bytes leaves no regions and is not opaque.
AlphaRegions::AlphaRegions(const Pixmap& pixels, int tile) {
    const int w = pixels.width, h = pixels.height;
    if (w <= 0 || h <= 0 || pixels.rgba.size() < static_cast<size_t>(w) * h * 4) return;
    tile = std::max(1, tile);
    // Rounds up: width 10 with tile 4 gives 3 columns, the last 2 pixels wide.
    const int cols = (w + tile - 1) / tile, rows = (h + tile - 1) / tile;

    std::vector<uint8_t> inked(static_cast<size_t>(cols)), clear(static_cast<size_t>(cols));
    std::vector<TileKind> kinds(static_cast<size_t>(cols));
    std::vector<Run> open, next;
    // Clips to the pixmap: there, columns 2 to 3 give x 8 and width min(12, 10) - 8 = 2.
    auto emit = [&](const Run& run, int rowEnd) {
        PixelRect r{run.x0 * tile, run.y0 * tile, 0, 0};
        r.w = std::min(run.x1 * tile, w) - r.x;
        r.h = std::min(rowEnd * tile, h) - r.y;
        const bool opaque = run.kind == TileKind::Opaque;
        regions_.push_back({r, opaque});
        if (opaque && r.area() > largestOpaque_.area()) largestOpaque_ = r;
    };

    for (int ty = 0; ty < rows; ++ty) {
        // Classify the tiles of this row: any ink at all, and any pixel short of opaque.
        std::fill(inked.begin(), inked.end(), 0);
        std::fill(clear.begin(), clear.end(), 0);
        for (int y = ty * tile; y < std::min(h, (ty + 1) * tile); ++y) {
            const uint8_t* row = pixels.At(0, y);
            for (int tx = 0; tx < cols; ++tx) {
                uint8_t any = 0, all = 255;
                for (int x = tx * tile; x < std::min(w, (tx + 1) * tile); ++x) {
                    // OR stays 0 only if every alpha is 0; AND stays 255 only if every alpha is
                    // 255.
                    any |= row[x * 4 + 3];
                    all &= row[x * 4 + 3];
                }
                inked[static_cast<size_t>(tx)] |= any != 0;
                clear[static_cast<size_t>(tx)] |= all != 255;
            }
        }
        for (size_t tx = 0; tx < kinds.size(); ++tx)
            kinds[tx] = !inked[tx] ? TileKind::Empty : clear[tx] ? TileKind::Mixed : TileKind::Opaque;

        // Runs of this row extend the open rectangle with the same columns and kind, or start one.
        next.clear();
        for (int x0 = 0; x0 < cols;) {
            int x1 = x0 + 1;
            while (x1 < cols && kinds[static_cast<size_t>(x1)] == kinds[static_cast<size_t>(x0)]) ++x1;
            const TileKind kind = kinds[static_cast<size_t>(x0)];
            if (kind != TileKind::Empty) {
                Run run{x0, x1, kind, ty};
                for (const Run& o : open)
                    if (o.x0 == x0 && o.x1 == x1 && o.kind == kind) run.y0 = o.y0;
                next.push_back(run);
            }
            x0 = x1;
        }
        for (const Run& o : open) {
            const bool continues = std::any_of(next.begin(), next.end(), [&](const Run& n) {
                return n.x0 == o.x0 && n.x1 == o.x1 && n.kind == o.kind && n.y0 == o.y0;
            });
            if (!continues) emit(o, ty);
        }
        open.swap(next);
    }
    // Runs reaching the last row have no later row to close them.
    for (const Run& o : open) emit(o, rows);
    // Rectangles were emitted by where they end, so a short one comes before a taller one that
    // began higher up.
    std::sort(regions_.begin(), regions_.end(), [](const Region& a, const Region& b) {
        return a.rect.y != b.rect.y ? a.rect.y < b.rect.y : a.rect.x < b.rect.x;
    });
    opaque_ = regions_.size() == 1 && regions_[0].opaque && regions_[0].rect == PixelRect{0, 0, w, h};
}

}  // namespace platform
