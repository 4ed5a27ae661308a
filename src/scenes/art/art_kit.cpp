/*
 * Composes pictures from layered shapes, painted back to front: shadow first, then the shaded
 * body, then glow or gloss. Coordinates start at the top left with y growing downwards, so a
 * shadow has a larger y than its body. Tile is the base of the symbol functions, which add a
 * glyph, motif, burst or ribbon, and Letters does the lettering for them and for Banner. Nothing
 * is kept between calls; AddButton alone writes to a library passed in.
 */
#include "scenes/art/art_kit.h"

#include <algorithm>
#include <cmath>

namespace scenes {

using platform::Paint;

namespace {
constexpr float kPi = 3.14159265358979f;
// Separate from art::kInk in the header, which is a slightly different colour; changing one does
// not change the other.
const ArtKit::Color kInk{0.08f, 0.05f, 0.04f, 1};
}  // namespace

// Both looks have the same size, so swapping them does not move the button.
void ArtKit::AddButton(platform::PictureLibrary& lib, const std::string& name, float w, float h, Color base, Color rim) {
    lib.Add(name, Button(w, h, base, rim, false));
    lib.Add(name + "_pressed", Button(w, h, base, rim, true));
}

ArtKit::Color ArtKit::Shade(Color c, float k) {
    // Blends linearly and keeps alpha. A channel of 0.4 becomes 0.4 + 0.6 * 0.25 = 0.55 for k =
    // 0.25, and 0.4 - 0.4 * 0.45 = 0.22 for k = -0.45. Beyond 1 in size, k would overshoot the
    // target.
    const Color target = k >= 0 ? Color::white() : Color::black();
    const float t = std::fabs(k);
    return {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t, c.a};
}

std::vector<ArtKit::Point2> ArtKit::Star(float cx, float cy, float outer, float inner, int points, float turn) {
    std::vector<Point2> out;
    for (int i = 0; i < points * 2; ++i) {
        // The -90 puts the first vertex straight above the centre. Outer and inner vertices
        // alternate, so 5 points give 10 vertices, 36 degrees apart.
        const float a = (turn - 90) * kPi / 180 + kPi * i / points;
        const float r = i % 2 ? inner : outer;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

std::vector<ArtKit::Point2> ArtKit::Regular(float cx, float cy, float r, int sides, float turn) {
    std::vector<Point2> out;
    for (int i = 0; i < sides; ++i) {
        // Starts at the top as Star does: four sides give a diamond, and a turn of 45 makes it an
        // upright square.
        const float a = (turn - 90) * kPi / 180 + 2 * kPi * i / sides;
        out.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return out;
}

ArtKit::Picture ArtKit::Tile(Color base, Color rim) {
    Picture p(150, 100);
    p.Rect(3, 4, 144, 94, Paint::Fill(Alpha(Color::black(), 0.35f)), 16);  // shadow
    // Same size as the shadow but two units higher, so the shadow shows along the bottom edge.
    p.Rect(3, 2, 144, 94, Paint::Vertical(Shade(base, 0.25f), Shade(base, -0.45f)).Outline(rim, 3.5f), 16);
    // Fades to the base colour at alpha 0, so the glow has no visible border.
    p.Rect(9, 8, 132, 82, Paint::Radial(Alpha(Shade(base, 0.35f), 0.55f), Alpha(base, 0)), 12);
    p.Ellipse(75, 20, 58, 13, Paint::Fill(Alpha(Color::white(), 0.16f)));
    return p;
}

void ArtKit::Letters(Picture& p, const std::string& text, float x, float y, float w, float h, Color top, Color bottom,
                     Color outline, float outlineWidth) {
    // Grows with the box but never falls below 0.4: a height of 80 gives 3.2, while a height of 5
    // would give 0.2 and is raised.
    const float drop = std::max(0.4f, h * 0.04f);
    p.Text(text, x + drop * 0.7f, y + drop, w, h, Paint::Fill(Alpha(Color::black(), 0.45f)));
    p.Text(text, x, y, w, h, Paint::Vertical(top, bottom).Outline(outline, outlineWidth));
}

ArtKit::Picture ArtKit::GlyphSymbol(Color base, Color rim, const std::string& glyph, Color top, Color bottom) {
    Picture p = Tile(base, rim);
    // The box is centred on the tile: 32 + 86 / 2 = 75 and 10 + 80 / 2 = 50.
    Letters(p, glyph, 32, 10, 86, 80, top, bottom, kInk, 3);
    return p;
}

ArtKit::Picture ArtKit::MotifSymbol(Color base, Color rim, const Picture& motif) {
    Picture p = Tile(base, rim);
    p.Place(motif, 31, 6, 88, 88);
    return p;
}

ArtKit::Picture ArtKit::Wild(Color base, Color rim, Color burst) {
    Picture p = Tile(base, rim);
    p.Polygon(Star(75, 50, 48, 22, 12), Paint::Radial(Alpha(burst, 0.95f), Alpha(Shade(burst, -0.3f), 0.3f)));
    Letters(p, "WILD", 14, 24, 122, 52, Hex(0xFFF6C8), Hex(0xFFB000), kInk, 3.5f);
    return p;
}

ArtKit::Picture ArtKit::Ribboned(Color base, Color rim, const Picture& motif, const std::string& word, Color ribbon) {
    Picture p = Tile(base, rim);
    // The motif reaches down to y = 73 and the ribbon starts at 66, so the ribbon has to be
    // painted after it to overlap its foot.
    p.Place(motif, 40, 3, 70, 70);
    // The points at x = 134 and x = 16, halfway down, cut the notches into the ribbon's ends.
    p.Polygon({{8, 66}, {142, 66}, {134, 79}, {142, 92}, {8, 92}, {16, 79}}, Paint::Vertical(Shade(ribbon, 0.2f), Shade(ribbon, -0.35f)).Outline(kInk, 1.5f));
    Letters(p, word, 22, 68, 106, 21, Color::white(), Hex(0xFFE890), kInk, 2);
    return p;
}

ArtKit::Picture ArtKit::Button(float w, float h, Color base, Color rim, bool pressed) {
    Picture p(w, h);
    const float r = h * 0.45f, inset = h * 0.06f;
    // For h = 10 the drop is 0.7 raised and 0.2 pressed. Pressed, the face starts at inset + drop
    // and so covers the shadow exactly, which makes the button look sunk.
    const float drop = pressed ? h * 0.02f : h * 0.07f;
    p.Rect(inset, inset + drop, w - 2 * inset, h - 2 * inset - drop, Paint::Fill(Alpha(Color::black(), 0.45f)), r);
    const float top = pressed ? inset + drop : inset;
    const Color face = pressed ? Shade(base, -0.25f) : base;
    p.Rect(inset, top, w - 2 * inset, h - 2 * inset - drop, Paint::Vertical(Shade(face, 0.3f), Shade(face, -0.35f)).Outline(rim, h * 0.05f), r);
    if (!pressed) p.Rect(inset + h * 0.15f, top + h * 0.08f, w - 2 * inset - h * 0.3f, h * 0.3f, Paint::Fill(Alpha(Color::white(), 0.22f)), h * 0.15f);
    return p;
}

ArtKit::Picture ArtKit::Panel(float w, float h, Color top, Color bottom, Color rim, float radius) {
    Picture p(w, h);
    p.Rect(0.5f, 0.8f, w - 1, h - 1, Paint::Fill(Alpha(Color::black(), 0.4f)), radius);
    p.Rect(0.5f, 0.3f, w - 1, h - 1, Paint::Vertical(top, bottom).Outline(rim, radius * 0.25f), radius);
    // The inner line is the rim's second tone. Its inset is 0.45 of the radius on each side, so w
    // and h must exceed 0.9 of the radius.
    p.Rect(radius * 0.45f, radius * 0.45f, w - radius * 0.9f, h - radius * 0.9f, Paint::Stroke(Alpha(Shade(rim, 0.4f), 0.6f), radius * 0.06f), radius * 0.7f);
    return p;
}

ArtKit::Picture ArtKit::Banner(float w, float h, const std::string& text, Color top, Color bottom, Color outline) {
    Picture p(w, h);
    Letters(p, text, w * 0.03f, h * 0.08f, w * 0.94f, h * 0.84f, top, bottom, outline, h * 0.035f);
    return p;
}

ArtKit::Picture ArtKit::ReelFrame(float w, float h, float side, float top, Color outer, Color ground, Color accent,
                                  int reels) {
    Picture p(w, h);
    // The metal surround (square outside, so the picture is opaque and copies fast), then the
    // dark window the reels turn in, one lane per reel.
    p.Rect(0, 0, w, h, Paint::Fill(Shade(outer, -0.6f)));
    p.Rect(0, 0, w, h, Paint::Horizontal(Shade(outer, 0.35f), Shade(outer, -0.35f)).Outline(Shade(outer, -0.6f), side * 0.15f), side * 0.6f);
    // The window inside the surround. With w = 150, side = 5 and five reels, iw is 140 and a lane
    // takes 28.
    const float ix = side, iy = top, iw = w - 2 * side, ih = h - 2 * top;
    p.Rect(ix, iy, iw, ih, Paint::Vertical(Shade(ground, -0.3f), ground));
    for (int i = 0; i < reels; ++i) {
        const float x = ix + iw * i / reels;
        p.Rect(x + side * 0.12f, iy, iw / reels - side * 0.24f, ih,
               Paint::Horizontal(Shade(ground, -0.2f), Shade(ground, 0.12f)));
        p.Rect(x + iw / reels * 0.3f, iy, iw / reels * 0.2f, ih, Paint::Fill(Alpha(Color::white(), 0.04f)));
        // Bars sit on the borders between lanes; the first lane is skipped because its left border
        // is the surround.
        if (i > 0) p.Rect(x - side * 0.1f, iy, side * 0.2f, ih, Paint::Horizontal(Shade(outer, 0.3f), Shade(outer, -0.4f)));
    }
    // A shadow under the top edge and a glint along the sides.
    p.Rect(ix, iy, iw, ih * 0.08f, Paint::Vertical(Alpha(Color::black(), 0.5f), Alpha(Color::black(), 0)));
    p.Rect(ix, iy + ih * 0.92f, iw, ih * 0.08f, Paint::Vertical(Alpha(Color::black(), 0), Alpha(Color::black(), 0.5f)));
    p.Rect(side * 0.3f, side * 0.3f, w - side * 0.6f, h - side * 0.6f, Paint::Stroke(Alpha(accent, 0.8f), side * 0.1f), side * 0.4f);
    // Gives studs at 0.2, 0.4, 0.6 and 0.8 of the height. The limit of 0.9 lies well between the
    // last stud and the next step, so rounding in the float sum cannot change their number.
    for (float y = h * 0.2f; y < h * 0.9f; y += h * 0.2f) {
        p.Circle(side * 0.5f, y, side * 0.18f, Paint::Radial(Color::white(), accent));
        p.Circle(w - side * 0.5f, y, side * 0.18f, Paint::Radial(Color::white(), accent));
    }
    return p;
}

}  // namespace scenes
