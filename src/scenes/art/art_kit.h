#pragma once
// ArtKit: the building blocks of the game's look, shared by every machine:
// colours, symbol tiles, lettering, glossy buttons, panels and frames. Each
// returns a Picture in its own design box.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/render/picture.h"
#include "platform/render/picture_library.h"

namespace scenes {

class ArtKit {
public:
    using Color = platform::Color;
    using Picture = platform::Picture;
    using Point2 = platform::Point2;

    static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
        return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
                static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
    }
    /// Towards white (k > 0) or black (k < 0), by |k| in [0, 1].
    static Color Shade(Color c, float k);
    static Color Alpha(Color c, float a) { return {c.r, c.g, c.b, a}; }
    /// A glossy button and its pressed look, as `name` and `name + "_pressed"`.
    static void AddButton(platform::PictureLibrary& lib, const std::string& name, float w, float h, Color base, Color rim);

    static std::vector<Point2> Star(float cx, float cy, float outer, float inner, int points, float turnDegrees = 0);
    static std::vector<Point2> Regular(float cx, float cy, float r, int sides, float turnDegrees = 0);

    /// A symbol's tile (150 x 100): rounded, shaded from light to dark, with a rim and a gloss.
    static Picture Tile(Color base, Color rim);
    /// Lettering or a glyph fitted into a box, shaded top to bottom, with a dark outline and a drop shadow.
    static void Letters(Picture& p, const std::string& text, float x, float y, float w, float h, Color top, Color bottom,
                        Color outline, float outlineWidth = 2.5f);
    /// A tile with a glyph of the font as its emblem.
    static Picture GlyphSymbol(Color base, Color rim, const std::string& glyph, Color top, Color bottom);
    /// A tile with a drawn motif (a 100 x 100 picture) as its emblem.
    static Picture MotifSymbol(Color base, Color rim, const Picture& motif);
    /// The wild: "WILD" over a golden burst.
    static Picture Wild(Color base, Color rim, Color burst);
    /// A special symbol: a motif with a ribbon carrying its word ("SCATTER", "BONUS").
    static Picture Ribboned(Color base, Color rim, const Picture& motif, const std::string& word, Color ribbon);

    /// A glossy rounded button of w x h design units, sunk and darker when pressed.
    static Picture Button(float w, float h, Color base, Color rim, bool pressed);
    /// A rounded panel with a two-tone rim.
    static Picture Panel(float w, float h, Color top, Color bottom, Color rim, float radius = 6);
    /// Big celebratory lettering on a transparent ground.
    static Picture Banner(float w, float h, const std::string& text, Color top, Color bottom, Color outline);
    /// The window the reels turn in: a metal surround (`side` and `top` thick) around a dark
    /// ground with a lane per reel. It lies behind the symbols.
    static Picture ReelFrame(float w, float h, float side, float top, Color outer, Color ground, Color accent, int reels = 5);
};

/// What the picture sets share: the gold of lettering and rims, its dark
/// shade, and the ink of outlines.
namespace art {
/// A colour from its 0xRRGGBB value: the short form every picture set writes.
constexpr platform::Color H(uint32_t rgb, float alpha = 1) { return ArtKit::Hex(rgb, alpha); }
inline constexpr float kPi = 3.14159265358979f;
inline constexpr platform::Color kGold = ArtKit::Hex(0xFFD24A);
inline constexpr platform::Color kDeepGold = ArtKit::Hex(0xB07800);
inline constexpr platform::Color kInk = ArtKit::Hex(0x140C08);
}  // namespace art

}  // namespace scenes
