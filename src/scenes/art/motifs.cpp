/*
 * Draws single objects such as fruit, bells, gems and skulls as pictures on a 100 x 100 canvas, to
 * be placed at any size in larger art. Each method starts from an empty canvas, paints from back
 * to front and returns the result, so the order of the calls decides what hides what. Three local
 * helpers, Ball, Shine and Leaf, and one dark ink colour give the set a common look. There is no
 * shared mutable state, so methods can be called in any order; a few take colours, text or flags
 * to make variants.
 */
#include "scenes/art/motifs.h"

#include <cmath>
#include <tuple>

#include "scenes/art/art_kit.h"

namespace scenes {

using platform::Paint;
using K = ArtKit;

namespace {
const platform::Color kInk{0.08f, 0.05f, 0.04f, 1};
// Paint for round bodies: a radial blend of two 0xRRGGBB colours with the common ink outline. It
// yields a paint, not a shape, so one call can serve several circles.
Paint Ball(uint32_t light, uint32_t dark) { return Paint::Radial(K::Hex(light), K::Hex(dark)).Outline(kInk, 2.5f); }
// A translucent white highlight. Call it after the body it belongs to, or the body will cover it.
void Shine(Motifs::Picture& p, float cx, float cy, float rx, float ry) {
    p.Ellipse(cx, cy, rx, ry, Paint::Fill(K::Alpha(platform::Color::white(), 0.55f)));
}
// A four-cornered leaf from its base (x, y) to the tip at (x + dx, y + dy). The two side corners
// lie at the midpoint, moved at right angles by 0.35 of the length. For Leaf(p, 62, 12, 26, 8) the
// tip is (88, 20) and the sides are (72.2, 25.1) and (77.8, 6.9). Negative values turn the leaf
// left or up.
void Leaf(Motifs::Picture& p, float x, float y, float dx, float dy) {
    p.Polygon({{x, y}, {x + dx * 0.5f - dy * 0.35f, y + dy * 0.5f + dx * 0.35f}, {x + dx, y + dy},
               {x + dx * 0.5f + dy * 0.35f, y + dy * 0.5f - dx * 0.35f}},
              Paint::Vertical(K::Hex(0x7BE36B), K::Hex(0x1F7A2A)).Outline(kInk, 2));
}
}  // namespace

// Both stems end in the same point, (62, 12), where the leaf starts too. The fruits are painted
// after the stems and cover their lower ends.
Motifs::Picture Motifs::Cherry() {
    Picture p(100, 100);
    p.Line({{30, 62}, {46, 30}, {62, 12}}, 5, K::Hex(0x3D7A1E));
    p.Line({{72, 66}, {66, 36}, {62, 12}}, 5, K::Hex(0x3D7A1E));
    Leaf(p, 62, 12, 26, 8);
    p.Circle(30, 70, 21, Ball(0xFF6B6B, 0xA0001C));
    p.Circle(71, 73, 21, Ball(0xFF6B6B, 0xA0001C));
    Shine(p, 23, 62, 6, 4);
    Shine(p, 64, 65, 6, 4);
    return p;
}

// The two small circles at x = 9 and x = 91 straddle the ends of the body, which spans 8 to 92,
// and form the lemon's tips.
Motifs::Picture Motifs::Lemon() {
    Picture p(100, 100);
    p.Ellipse(50, 54, 42, 30, Ball(0xFFF59A, 0xE0B000));
    p.Circle(9, 54, 6, Ball(0xFFF59A, 0xE0B000));
    p.Circle(91, 54, 6, Ball(0xFFF59A, 0xE0B000));
    Shine(p, 38, 40, 14, 6);
    Leaf(p, 52, 26, 20, -16);
    return p;
}

Motifs::Picture Motifs::Orange() {
    Picture p(100, 100);
    p.Circle(50, 56, 38, Ball(0xFFC46B, 0xE06000));
    // Six pores in a zigzag: x goes from 34 to 69 in steps of 7 while y alternates between 70 and
    // 64.
    for (int i = 0; i < 6; ++i) p.Circle(34.0f + 7 * i, 70.0f - (i % 2) * 6, 1.6f, Paint::Fill(K::Hex(0xC05000, 0.6f)));
    Shine(p, 38, 40, 12, 7);
    p.Line({{50, 20}, {52, 12}}, 4, K::Hex(0x5A3A1A));
    Leaf(p, 52, 14, 24, -4);
    return p;
}

Motifs::Picture Motifs::Plum() {
    Picture p(100, 100);
    p.Ellipse(50, 58, 36, 34, Ball(0xC28BFF, 0x4A1880));
    p.Line({{50, 30}, {50, 80}}, 2.5f, K::Hex(0x3A0E66, 0.6f));
    Shine(p, 36, 44, 9, 7);
    p.Line({{50, 26}, {56, 12}}, 4, K::Hex(0x5A3A1A));
    Leaf(p, 56, 14, -26, -2);
    return p;
}

// The grapes are listed roughly from top to bottom, and each is painted over those before it, so
// the lower ones seem to hang in front. Reordering the list changes the overlaps.
Motifs::Picture Motifs::Grapes() {
    Picture p(100, 100);
    const float pts[][2] = {{32, 36}, {50, 34}, {68, 36}, {40, 52}, {60, 52}, {30, 54}, {70, 54}, {50, 68}, {38, 70}, {62, 70}, {50, 85}};
    for (auto& q : pts) {
        p.Circle(q[0], q[1], 11, Ball(0xB792FF, 0x3B1C8C));
        // Added right after its own grape instead of in a second pass, so that a grape in front
        // also covers the highlight of the one behind it.
        Shine(p, q[0] - 4, q[1] - 4, 3, 2);
    }
    p.Line({{50, 24}, {54, 8}}, 4, K::Hex(0x5A3A1A));
    Leaf(p, 54, 12, 28, 2);
    return p;
}

Motifs::Picture Motifs::Watermelon() {
    Picture p(100, 100);
    std::vector<platform::Point2> rind, flesh;
    for (int i = 0; i <= 24; ++i) {
        // Angles from 0 to pi trace the lower half of a circle, because y grows downward: (96,
        // 30), then (50, 76), then (4, 30). The polygon closes itself along the flat cut at y =
        // 30. The radii 46 and 38 share a centre, which leaves a rind 8 wide along the curve.
        const float a = 3.14159265f * i / 24;
        rind.push_back({50 + 46 * std::cos(a), 30 + 46 * std::sin(a)});
        flesh.push_back({50 + 38 * std::cos(a), 30 + 38 * std::sin(a)});
    }
    p.Polygon(rind, Paint::Fill(K::Hex(0x2E9E3A)).Outline(kInk, 2.5f));
    p.Polygon(flesh, Paint::Vertical(K::Hex(0xFF7A8A), K::Hex(0xE0203A)));
    for (int i = 0; i < 5; ++i) p.Ellipse(30.0f + 10 * i, 44.0f + (i % 2) * 10, 2.5f, 4, Paint::Fill(kInk));
    return p;
}

// The rim is laid over the flared foot of the body, and the clapper over the rim, so the clapper's
// upper edge overlaps the rim by about a unit.
Motifs::Picture Motifs::Bell() {
    Picture p(100, 100);
    p.Polygon({{50, 10}, {70, 22}, {76, 56}, {90, 74}, {10, 74}, {24, 56}, {30, 22}},
              Paint::Horizontal(K::Hex(0xFFF1A0), K::Hex(0xC98A00)).Outline(kInk, 3));
    p.Rect(8, 72, 84, 9, Paint::Vertical(K::Hex(0xFFE070), K::Hex(0xB07800)).Outline(kInk, 2.5f), 4);
    p.Circle(50, 88, 8, Ball(0xFFF1A0, 0xB07800));
    p.Circle(50, 9, 5, Ball(0xFFF1A0, 0xB07800));
    Shine(p, 38, 36, 5, 14);
    return p;
}

// Stacks the given number of "BAR" plates in the 80 units between y = 10 and y = 90. Zero leaves
// the canvas empty. With 14 or more, the plate height 80 / bars - 6 falls below zero, so the count
// must stay at 13 or less.
Motifs::Picture Motifs::Bar(int bars, Color color) {
    Picture p(100, 100);
    const float h = 80.0f / bars;
    for (int i = 0; i < bars; ++i) {
        // Several plates start 2 into their share and are 6 shorter than it, which leaves a gap of
        // 6: for three, the share is 26.67, the plates are 20.67 high and start at 12, 38.67 and
        // 65.33. A single plate is handled apart, since it would otherwise fill the canvas; it
        // gets y = 26 and height 48, which centres it.
        const float y = 10 + h * i + (bars > 1 ? 2 : 16);
        const float bh = bars > 1 ? h - 6 : 48;
        p.Rect(6, y, 88, bh, Paint::Vertical(K::Shade(color, 0.3f), K::Shade(color, -0.4f)).Outline(kInk, 2.5f), 6);
        K::Letters(p, "BAR", 16, y + bh * 0.15f, 68, bh * 0.7f, platform::Color::white(), K::Hex(0xFFE27A), kInk, 1.5f);
    }
    return p;
}

Motifs::Picture Motifs::Seven(Color top, Color bottom) {
    Picture p(100, 100);
    K::Letters(p, "7", 18, 4, 64, 92, top, bottom, kInk, 4);
    return p;
}

Motifs::Picture Motifs::Chip(Color color) {
    Picture p(100, 100);
    p.Circle(50, 52, 44, Paint::Fill(color).Outline(kInk, 3));
    // Eight white marks at steps of 45 degrees on a circle of radius 36. Subtracting 5 centres
    // each 10-unit square on its point. The squares are not turned with the angle; on the
    // diagonals their outer corners lie about 43 from the centre, just inside the chip's radius of
    // 44.
    for (int i = 0; i < 8; ++i) {
        const float a = 3.14159265f * i / 4;
        p.Rect(50 + 36 * std::cos(a) - 5, 52 + 36 * std::sin(a) - 5, 10, 10, Paint::Fill(platform::Color::white()), 2);
    }
    p.Circle(50, 52, 28, Paint::Radial(K::Shade(color, 0.3f), K::Shade(color, -0.3f)).Outline(platform::Color::white(), 3));
    K::Letters(p, "$", 36, 32, 28, 40, platform::Color::white(), K::Hex(0xFFE27A), kInk, 1.5f);
    return p;
}

// The second star shares the centre and point count of the first at about half the size, so its
// tips line up and it reads as a raised middle. All shades come from the one colour given.
Motifs::Picture Motifs::StarBadge(Color color) {
    Picture p(100, 100);
    p.Polygon(K::Star(50, 52, 48, 21, 5), Paint::Radial(K::Shade(color, 0.6f), K::Shade(color, -0.3f)).Outline(kInk, 3));
    p.Polygon(K::Star(50, 52, 26, 11, 5), Paint::Fill(K::Alpha(platform::Color::white(), 0.35f)));
    return p;
}

Motifs::Picture Motifs::Horseshoe() {
    Picture p(100, 100);
    std::vector<platform::Point2> arc;
    for (int i = 0; i <= 20; ++i) {
        // Runs from 1.1 to 1.9 pi, where the sine is negative, so the arc is the upper part of an
        // ellipse: i = 10 gives 1.5 pi and the top point (50, 18). The gap at the bottom is where
        // the two legs are attached.
        const float a = 3.14159265f * (1.1f + 0.8f * i / 20.0f);
        arc.push_back({50 + 34 * std::cos(a), 56 + 38 * std::sin(a)});
    }
    std::vector<platform::Point2> shoe = {{22, 92}};
    for (auto& q : arc) shoe.push_back(q);
    shoe.push_back({78, 92});
    // The same path is drawn twice, first 18 wide in ink and then 13 wide in steel, which leaves
    // an outline of 2.5 on each side. A change to the path serves both strokes.
    p.Line(shoe, 18, kInk);
    p.Line(shoe, 13, K::Hex(0xD9D9E6));
    // Nail holes sit on points of the path itself. It has 23 points, so i takes 2, 6, 10, 14 and
    // 18, and neither foot of the shoe gets a hole.
    for (size_t i = 2; i < shoe.size() - 1; i += 4) p.Circle(shoe[i].x, shoe[i].y, 2.2f, Paint::Fill(K::Hex(0x50505A)));
    return p;
}

// The facets share their corners at (34, 40) and (66, 40) and the upper edge with the outline, so
// moving one corner means moving it in each polygon that uses it. One colour is lightened and
// darkened for the whole stone.
Motifs::Picture Motifs::Gem(Color color) {
    Picture p(100, 100);
    p.Polygon({{26, 18}, {74, 18}, {94, 40}, {50, 92}, {6, 40}}, Paint::Vertical(K::Shade(color, 0.45f), K::Shade(color, -0.35f)).Outline(kInk, 3));
    p.Polygon({{26, 18}, {74, 18}, {66, 40}, {34, 40}}, Paint::Fill(K::Alpha(platform::Color::white(), 0.35f)));
    p.Polygon({{34, 40}, {66, 40}, {50, 88}}, Paint::Fill(K::Alpha(K::Shade(color, 0.3f), 0.8f)));
    p.Line({{6, 40}, {94, 40}}, 2, K::Alpha(kInk, 0.6f));
    return p;
}

Motifs::Picture Motifs::Die() {
    Picture p(100, 100);
    p.Rect(10, 10, 80, 80, Paint::Vertical(platform::Color::white(), K::Hex(0xC9CCD8)).Outline(kInk, 3), 14);
    const float pips[][2] = {{30, 30}, {70, 30}, {50, 50}, {30, 70}, {70, 70}};
    for (auto& q : pips) p.Circle(q[0], q[1], 8, Paint::Radial(K::Hex(0xFF4A4A), K::Hex(0x9A0010)));
    return p;
}

// Rank in the upper left corner, suit large in the middle, both written as given. The colour is
// not worked out from the suit, so the caller has to pass the one that belongs to it.
Motifs::Picture Motifs::Card(const std::string& rank, const std::string& suit, Color suitColor) {
    Picture p(100, 100);
    p.Rect(18, 4, 64, 92, Paint::Vertical(platform::Color::white(), K::Hex(0xE4E4EC)).Outline(kInk, 3), 8);
    p.Text(rank, 24, 9, 20, 22, Paint::Fill(suitColor));
    p.Text(suit, 32, 34, 36, 50, Paint::Fill(suitColor));
    return p;
}

Motifs::Picture Motifs::Egg() {
    Picture p(100, 100);
    p.Ellipse(50, 56, 30, 40, Ball(0xFFFDF4, 0xD9C7A0));
    Shine(p, 40, 36, 7, 11);
    return p;
}

Motifs::Picture Motifs::Carrot() {
    Picture p(100, 100);
    p.Polygon({{30, 28}, {70, 28}, {52, 96}}, Paint::Horizontal(K::Hex(0xFFB25A), K::Hex(0xE05A00)).Outline(kInk, 3));
    // Three grooves, each 14 lower and 2 further right than the last, leaning with the taper of
    // the root towards its tip at x = 52.
    for (int i = 0; i < 3; ++i) p.Line({{38.0f + i * 2, 42.0f + i * 14}, {48.0f + i * 2, 44.0f + i * 14}}, 2, K::Hex(0xA84000));
    // The three leaves fan out from one point inside the top of the root; the negative dy makes
    // them grow upward.
    Leaf(p, 50, 30, -18, -26);
    Leaf(p, 50, 30, 0, -28);
    Leaf(p, 50, 30, 18, -26);
    return p;
}

Motifs::Picture Motifs::Apple() {
    Picture p(100, 100);
    p.Circle(36, 58, 30, Ball(0xFF7070, 0xA30015));
    p.Circle(64, 58, 30, Ball(0xFF7070, 0xA30015));
    // Painted without an outline on purpose of its position: it covers the ink lines where the two
    // circles cross, at x = 50, so they merge into one fruit.
    p.Ellipse(50, 62, 34, 30, Paint::Radial(K::Hex(0xFF6060), K::Hex(0xB00018)));
    Shine(p, 32, 44, 8, 6);
    p.Line({{50, 32}, {54, 14}}, 5, K::Hex(0x5A3A1A));
    Leaf(p, 54, 18, 24, -6);
    return p;
}

Motifs::Picture Motifs::Corn() {
    Picture p(100, 100);
    p.Ellipse(50, 44, 20, 38, Paint::Vertical(K::Hex(0xFFF07A), K::Hex(0xE0A800)).Outline(kInk, 2.5f));
    // 18 kernels in 6 rows of 3, at x 41, 50 and 59 and y from 20 to 65. The husks follow
    // afterwards so that they lie over the sides of the cob.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 3; ++c) p.Circle(41.0f + c * 9, 20.0f + r * 9, 3.4f, Paint::Fill(K::Hex(0xFFE040)).Outline(K::Hex(0xB08000), 1));
    p.Polygon({{50, 96}, {20, 40}, {44, 70}}, Paint::Vertical(K::Hex(0x8BE06B), K::Hex(0x2A7A20)).Outline(kInk, 2));
    p.Polygon({{50, 96}, {80, 40}, {56, 70}}, Paint::Vertical(K::Hex(0x8BE06B), K::Hex(0x2A7A20)).Outline(kInk, 2));
    return p;
}

// The outer lobes go first and the slightly larger middle one overlaps them, which makes the ribs.
// The flag adds the carved face on top; without it the pumpkin stays plain.
Motifs::Picture Motifs::Pumpkin(bool face) {
    Picture p(100, 100);
    p.Ellipse(30, 60, 22, 30, Ball(0xFFB347, 0xC85A00));
    p.Ellipse(70, 60, 22, 30, Ball(0xFFB347, 0xC85A00));
    p.Ellipse(50, 60, 24, 33, Ball(0xFFC060, 0xD06400));
    p.Rect(45, 18, 10, 14, Paint::Fill(K::Hex(0x4E7A1E)).Outline(kInk, 2), 3);
    if (face) {
        const Paint glow = Paint::Radial(K::Hex(0xFFF6A0), K::Hex(0xFF9A00)).Outline(kInk, 1.5f);
        p.Polygon({{28, 50}, {42, 50}, {35, 40}}, glow);
        p.Polygon({{58, 50}, {72, 50}, {65, 40}}, glow);
        p.Polygon({{26, 64}, {74, 64}, {66, 78}, {58, 72}, {50, 80}, {42, 72}, {34, 78}}, glow);
    }
    return p;
}

Motifs::Picture Motifs::Barn() {
    Picture p(100, 100);
    p.Polygon({{8, 44}, {50, 10}, {92, 44}, {86, 44}, {86, 92}, {14, 92}, {14, 44}}, Paint::Vertical(K::Hex(0xE0403A), K::Hex(0x8A1A14)).Outline(kInk, 3));
    // The white trim follows the roof line and is painted after the wall, hiding the wall's own
    // outline along the gables.
    p.Polygon({{4, 46}, {50, 8}, {96, 46}, {90, 50}, {50, 18}, {10, 50}}, Paint::Fill(platform::Color::white()).Outline(kInk, 1.5f));
    p.Rect(34, 56, 32, 36, Paint::Fill(K::Hex(0xF4E9D8)).Outline(kInk, 2));
    p.Line({{34, 56}, {66, 92}}, 3, K::Hex(0x8A1A14));
    p.Line({{66, 56}, {34, 92}}, 3, K::Hex(0x8A1A14));
    p.Rect(42, 30, 16, 12, Paint::Fill(K::Hex(0xFFE27A)).Outline(kInk, 2));
    return p;
}

Motifs::Picture Motifs::Pyramid() {
    Picture p(100, 100);
    // The two faces meet along the edge from (50, 10) to (50, 88). The left one is lighter, as if
    // lit from that side.
    p.Polygon({{50, 10}, {94, 88}, {50, 88}}, Paint::Vertical(K::Hex(0xE8B860), K::Hex(0xA06A20)).Outline(kInk, 2.5f));
    p.Polygon({{50, 10}, {50, 88}, {6, 88}}, Paint::Vertical(K::Hex(0xFFE2A0), K::Hex(0xD09A40)).Outline(kInk, 2.5f));
    for (int i = 1; i < 5; ++i) {
        // Height and half width grow by the same fraction, i / 5 of 78 and of 44, so each course
        // ends exactly on the slopes: i = 2 gives y = 41.2 and x from 32.4 to 67.6. Starting at 1
        // and stopping at 4 leaves out the tip and the base.
        const float y = 10 + 78.0f * i / 5, half = 44.0f * i / 5;
        p.Line({{50 - half, y}, {50 + half, y}}, 1.5f, K::Alpha(kInk, 0.45f));
    }
    p.Polygon({{50, 10}, {58, 24}, {42, 24}}, Paint::Fill(K::Hex(0xFFF6C0)));
    return p;
}

Motifs::Picture Motifs::Eye() {
    Picture p(100, 100);
    p.Polygon({{6, 46}, {30, 28}, {70, 28}, {94, 46}, {70, 62}, {30, 62}}, Paint::Fill(platform::Color::white()).Outline(kInk, 4));
    p.Circle(50, 45, 15, Paint::Radial(K::Hex(0x3FA0FF), K::Hex(0x0A2A80)).Outline(kInk, 2));
    p.Circle(50, 45, 6, Paint::Fill(kInk));
    p.Line({{6, 24}, {30, 16}, {70, 16}, {94, 24}}, 5, K::Hex(0x1A3A90));
    p.Line({{44, 62}, {40, 90}, {26, 92}}, 5, K::Hex(0x1A3A90));
    p.Line({{62, 62}, {80, 84}, {90, 70}}, 5, K::Hex(0x1A3A90));
    return p;
}

Motifs::Picture Motifs::Scarab() {
    Picture p(100, 100);
    // s mirrors the legs about x = 50, so one set of offsets describes both sides. The legs come
    // first so that the shell, painted next, lies on top of them.
    for (int s : {-1, 1}) {
        p.Line({{50.0f + s * 18, 40}, {50.0f + s * 38, 30}, {50.0f + s * 44, 18}}, 4, kInk);
        p.Line({{50.0f + s * 20, 58}, {50.0f + s * 42, 60}, {50.0f + s * 46, 72}}, 4, kInk);
        p.Line({{50.0f + s * 18, 72}, {50.0f + s * 34, 86}, {50.0f + s * 36, 96}}, 4, kInk);
    }
    p.Ellipse(50, 62, 24, 30, Paint::Horizontal(K::Hex(0x40E0C0), K::Hex(0x0A6A8A)).Outline(kInk, 3));
    p.Line({{50, 34}, {50, 92}}, 2.5f, kInk);
    p.Ellipse(50, 28, 14, 10, Paint::Fill(K::Hex(0x0A6A8A)).Outline(kInk, 2.5f));
    p.Circle(50, 12, 10, Paint::Radial(K::Hex(0xFFD060), K::Hex(0xE06000)).Outline(kInk, 2));
    Shine(p, 40, 52, 5, 10);
    return p;
}

Motifs::Picture Motifs::SunDisk() {
    Picture p(100, 100);
    // The rays are a 16-pointed star whose inner radius, 30, is also that of the disc painted over
    // it, so just the points stick out.
    p.Polygon(K::Star(50, 50, 48, 30, 16), Paint::Fill(K::Hex(0xFFB000)).Outline(kInk, 1.5f));
    p.Circle(50, 50, 30, Paint::Radial(K::Hex(0xFFF6A0), K::Hex(0xFF8A00)).Outline(kInk, 2.5f));
    p.Circle(50, 50, 18, Paint::Stroke(K::Hex(0xC05000), 2));
    return p;
}

Motifs::Picture Motifs::Bat() {
    Picture p(100, 100);
    // One closed outline, mirrored about x = 50: a point at 50 + d on the right wing has a partner
    // at 50 - d on the left, so edit them in pairs. The pale edge replaces the usual ink, which
    // would hardly show against so dark a body.
    p.Polygon({{50, 34}, {58, 26}, {62, 36}, {76, 24}, {98, 30}, {90, 44}, {92, 58}, {80, 52}, {70, 62}, {62, 54}, {50, 70},
               {38, 54}, {30, 62}, {20, 52}, {8, 58}, {10, 44}, {2, 30}, {24, 24}, {38, 36}, {42, 26}},
              Paint::Vertical(K::Hex(0x4A3A6A), K::Hex(0x120A20)).Outline(K::Hex(0xC9B0FF), 2));
    p.Circle(45, 42, 3, Paint::Fill(K::Hex(0xFF3030)));
    p.Circle(55, 42, 3, Paint::Fill(K::Hex(0xFF3030)));
    return p;
}

Motifs::Picture Motifs::Hat() {
    Picture p(100, 100);
    p.Ellipse(50, 80, 46, 12, Paint::Fill(K::Hex(0x2A1A40)).Outline(kInk, 2.5f));
    // The cone is painted over the brim, and the band and buckle over the cone, so the brim seems
    // to pass behind the hat.
    p.Polygon({{26, 80}, {74, 80}, {62, 40}, {72, 10}, {46, 30}, {36, 50}}, Paint::Horizontal(K::Hex(0x5A3A8A), K::Hex(0x1E1030)).Outline(kInk, 2.5f));
    p.Polygon({{30, 72}, {70, 72}, {68, 64}, {32, 64}}, Paint::Fill(K::Hex(0x40C060)));
    p.Rect(44, 62, 12, 12, Paint::Stroke(K::Hex(0xFFD040), 3), 2);
    return p;
}

Motifs::Picture Motifs::Cauldron() {
    Picture p(100, 100);
    p.Ellipse(50, 62, 40, 30, Paint::Radial(K::Hex(0x5A5A66), K::Hex(0x15151A)).Outline(kInk, 3));
    p.Ellipse(50, 38, 40, 10, Paint::Fill(K::Hex(0x2A2A30)).Outline(kInk, 3));
    // The brew is a smaller ellipse on the centre of the rim, 34 x 7 within 40 x 10, so a dark lip
    // stays visible all round.
    p.Ellipse(50, 38, 34, 7, Paint::Radial(K::Hex(0xB0FF70), K::Hex(0x30A020)));
    p.Circle(38, 26, 7, Paint::Fill(K::Hex(0x9AF060, 0.9f)).Outline(K::Hex(0x207010), 1.5f));
    p.Circle(58, 18, 5, Paint::Fill(K::Hex(0x9AF060, 0.9f)).Outline(K::Hex(0x207010), 1.5f));
    p.Circle(66, 30, 4, Paint::Fill(K::Hex(0x9AF060, 0.9f)).Outline(K::Hex(0x207010), 1.5f));
    p.Rect(22, 88, 10, 8, Paint::Fill(kInk), 2);
    p.Rect(68, 88, 10, 8, Paint::Fill(kInk), 2);
    return p;
}

Motifs::Picture Motifs::CrystalBall() {
    Picture p(100, 100);
    p.Polygon({{28, 92}, {72, 92}, {64, 74}, {36, 74}}, Paint::Vertical(K::Hex(0xD4A040), K::Hex(0x7A5010)).Outline(kInk, 2.5f));
    // The ball reaches down to y = 80 and the stand starts at y = 74, so painting the ball second
    // makes it rest in the stand.
    p.Circle(50, 44, 36, Paint::Radial(K::Hex(0xE8D0FF), K::Hex(0x6A2AC0)).Outline(kInk, 3));
    p.Polygon(K::Star(50, 44, 14, 5, 4), Paint::Fill(K::Alpha(platform::Color::white(), 0.9f)));
    Shine(p, 36, 28, 10, 6);
    return p;
}

Motifs::Picture Motifs::Cat() {
    Picture p(100, 100);
    p.Ellipse(50, 74, 30, 22, Paint::Fill(K::Hex(0x1A1422)).Outline(K::Hex(0x9A80C0), 2));
    p.Polygon({{24, 44}, {26, 14}, {42, 30}, {58, 30}, {74, 14}, {76, 44}, {70, 60}, {30, 60}},
              Paint::Fill(K::Hex(0x221A2C)).Outline(K::Hex(0x9A80C0), 2));
    p.Ellipse(40, 42, 6, 5, Paint::Fill(K::Hex(0xC8FF40)));
    p.Ellipse(60, 42, 6, 5, Paint::Fill(K::Hex(0xC8FF40)));
    // Narrow upright ellipses on the centres of the eyes make slit pupils; they have to follow the
    // green, which would cover them.
    p.Ellipse(40, 42, 1.6f, 4.5f, Paint::Fill(kInk));
    p.Ellipse(60, 42, 1.6f, 4.5f, Paint::Fill(kInk));
    p.Line({{76, 82}, {90, 70}, {88, 52}}, 6, K::Hex(0x221A2C));
    return p;
}

Motifs::Picture Motifs::Tombstone() {
    Picture p(100, 100);
    p.Rect(8, 84, 84, 12, Paint::Fill(K::Hex(0x3A5A2A)).Outline(kInk, 2), 4);
    p.Polygon({{20, 88}, {20, 36}, {26, 20}, {38, 10}, {62, 10}, {74, 20}, {80, 36}, {80, 88}},
              Paint::Horizontal(K::Hex(0xB8BCC4), K::Hex(0x5A5E68)).Outline(kInk, 3));
    // The letters are dark with a light outline instead of ink, so they look cut into the stone.
    K::Letters(p, "RIP", 28, 30, 44, 24, K::Hex(0x2A2E36), K::Hex(0x12141A), K::Hex(0xD0D4DC), 1);
    p.Line({{30, 66}, {44, 72}, {38, 80}}, 2, K::Alpha(kInk, 0.7f));
    return p;
}

Motifs::Picture Motifs::Brain() {
    Picture p(100, 100);
    const Paint pink = Ball(0xFFC0D0, 0xD0607A);
    const float lobes[][3] = {{32, 40, 20}, {52, 32, 20}, {70, 42, 19}, {30, 60, 18}, {52, 60, 20}, {72, 62, 17}};
    // Each lobe carries its own ink edge, and later lobes overlap earlier ones; the edges that
    // remain visible form the outer folds.
    for (auto& l : lobes) p.Circle(l[0], l[1], l[2], pink);
    p.Line({{50, 20}, {48, 40}, {54, 56}, {50, 78}}, 3, K::Hex(0x9A3050));
    p.Line({{24, 46}, {36, 50}, {34, 62}}, 2.5f, K::Hex(0x9A3050));
    p.Line({{64, 36}, {72, 48}, {66, 58}}, 2.5f, K::Hex(0x9A3050));
    p.Rect(46, 74, 10, 18, Paint::Fill(K::Hex(0xD0607A)).Outline(kInk, 2), 4);
    return p;
}

Motifs::Picture Motifs::Bone() {
    Picture p(100, 100);
    const Paint bone = Paint::Vertical(K::Hex(0xFFFBEA), K::Hex(0xCFC4A0)).Outline(kInk, 3);
    // The shaft is drawn in two passes around the knobs. The ink line, 20 wide, goes beneath them;
    // the cream one, 15 wide, goes above, leaving 2.5 of outline on each side and wiping out the
    // knobs' edges where the shaft enters. Joining the passes would bring those edges back.
    p.Line({{24, 76}, {76, 24}}, 20, kInk);
    // The knobs sit in pairs about the ends of the shaft: (18, 70) and (30, 82) have their middle
    // at (24, 76). The first entry names the type, and the other braces are converted to it.
    for (auto [x, y] : {std::pair{18.0f, 70.0f}, {30.0f, 82.0f}, {70.0f, 18.0f}, {82.0f, 30.0f}}) p.Circle(x, y, 12, bone);
    p.Line({{24, 76}, {76, 24}}, 15, K::Hex(0xF0E8CC));
    return p;
}

Motifs::Picture Motifs::Syringe() {
    Picture p(100, 100);
    p.Line({{18, 82}, {4, 96}}, 3, K::Hex(0xC0C8D0));
    p.Polygon({{16, 76}, {58, 34}, {66, 42}, {24, 84}}, Paint::Fill(K::Hex(0xE8F4FF, 0.9f)).Outline(kInk, 2.5f));
    // The liquid fills part of the barrel and must follow it, since the barrel's glass is nearly
    // opaque at alpha 0.9.
    p.Polygon({{22, 74}, {50, 46}, {56, 52}, {28, 80}}, Paint::Vertical(K::Hex(0x9AFF60), K::Hex(0x2AA020)));
    p.Line({{62, 38}, {84, 16}}, 5, K::Hex(0x8A9098));
    // The thumb rest and the flange below it run at right angles to the plunger; the flange's
    // middle, (62, 38), is the barrel's upper end.
    p.Line({{74, 14}, {92, 32}}, 6, kInk);
    p.Line({{52, 28}, {72, 48}}, 5, kInk);
    return p;
}

// Draws a closed chest, an open empty one or an open one with coins. The second flag counts only
// when the first is set, so a closed chest looks the same whether it is full or not.
Motifs::Picture Motifs::Chest(bool open, bool full) {
    Picture p(100, 100);
    const Paint wood = Paint::Vertical(K::Hex(0xB0703A), K::Hex(0x5A3012)).Outline(kInk, 3);
    const Paint band = Paint::Vertical(K::Hex(0xFFE070), K::Hex(0xB07800)).Outline(kInk, 1.5f);
    if (open) {
        p.Polygon({{12, 46}, {88, 46}, {80, 12}, {20, 12}}, Paint::Vertical(K::Hex(0x3A1E0A), K::Hex(0x6A3A16)).Outline(kInk, 3));
        if (full) {
            // The coins' centres are at y 50, 46 and 42 in turn, with a radius of 9. The front of
            // the chest starts at y = 50 and is painted afterwards, so it hides their lower parts
            // and they seem to lie inside.
            for (int i = 0; i < 7; ++i) p.Circle(22.0f + i * 9.5f, 50.0f - (i % 3) * 4, 9, Ball(0xFFF0A0, 0xD09000));
            p.Polygon(K::Star(50, 36, 12, 5, 4), Paint::Fill(platform::Color::white()));
        } else {
            p.Rect(14, 46, 72, 10, Paint::Fill(K::Hex(0x1A0C04)));
        }
    } else {
        p.Rect(10, 20, 80, 32, wood, 14);
        p.Rect(10, 46, 80, 6, band);
    }
    p.Rect(10, 50, 80, 42, wood, 4);
    p.Rect(10, 50, 80, 7, band);
    p.Rect(22, 50, 8, 42, band);
    p.Rect(70, 50, 8, 42, band);
    p.Rect(42, 52, 16, 18, Paint::Vertical(K::Hex(0xFFF0A0), K::Hex(0xC08800)).Outline(kInk, 2), 3);
    p.Circle(50, 60, 3, Paint::Fill(kInk));
    return p;
}

Motifs::Picture Motifs::Skull() { return Glyph("☠", K::Hex(0xFFFFFF), K::Hex(0xC8C8B8)); }

Motifs::Picture Motifs::ZombieHead() {
    Picture p(100, 100);
    p.Polygon({{22, 40}, {28, 14}, {50, 6}, {74, 12}, {80, 40}, {76, 74}, {62, 92}, {38, 92}, {24, 74}},
              Paint::Vertical(K::Hex(0xA8D878), K::Hex(0x4A7A2A)).Outline(kInk, 3));
    p.Polygon({{26, 22}, {36, 10}, {42, 20}, {52, 8}, {60, 18}, {70, 10}, {76, 26}, {50, 20}}, Paint::Fill(K::Hex(0x2A2A1A)));
    p.Circle(38, 46, 10, Paint::Fill(K::Hex(0xFFF6D0)).Outline(kInk, 2));
    p.Circle(39, 47, 4, Paint::Fill(K::Hex(0xC0102A)));
    p.Circle(64, 48, 7, Paint::Fill(K::Hex(0xFFF6D0)).Outline(kInk, 2));
    p.Circle(64, 49, 2.5f, Paint::Fill(kInk));
    p.Rect(34, 70, 32, 12, Paint::Fill(K::Hex(0x2A0A0A)).Outline(kInk, 2), 3);
    // The teeth hang from the upper edge of the mouth, y = 70, and run from x = 37 to 64, within
    // its span of 34 to 66.
    for (int i = 0; i < 4; ++i) p.Rect(37.0f + i * 7.5f, 70, 4.5f, 6, Paint::Fill(K::Hex(0xF0E8C0)));
    // Stitches across the brow.
    p.Line({{56, 30}, {78, 36}}, 2.5f, kInk);
    // Each stitch moves 5.5 across and 1.5 down, the same slope as the scar's 22 across and 6
    // down, so all four cross it at the same height.
    for (int i = 0; i < 4; ++i) p.Line({{59.0f + i * 5.5f, 27.0f + i * 1.5f}, {58.0f + i * 5.5f, 35.0f + i * 1.5f}}, 2, kInk);
    return p;
}

Motifs::Picture Motifs::Spellbook() {
    Picture p(100, 100);
    p.Polygon({{14, 24}, {50, 16}, {86, 24}, {86, 88}, {50, 80}, {14, 88}}, Paint::Vertical(K::Hex(0x7A2A9A), K::Hex(0x2A0A3A)).Outline(kInk, 3));
    p.Polygon({{20, 26}, {48, 20}, {48, 76}, {20, 82}}, Paint::Vertical(K::Hex(0xFFF4D8), K::Hex(0xD8C8A0)).Outline(kInk, 1.5f));
    p.Polygon({{80, 26}, {52, 20}, {52, 76}, {80, 82}}, Paint::Vertical(K::Hex(0xFFF4D8), K::Hex(0xD8C8A0)).Outline(kInk, 1.5f));
    // The lines of writing rise by 4 over 18 towards the spine, close to the slope of the page's
    // upper edge, so they appear to lie flat on the page.
    for (int i = 0; i < 5; ++i) p.Line({{25, 34.0f + i * 8}, {43, 30.0f + i * 8}}, 1.6f, K::Hex(0x6A5A4A));
    p.Polygon(K::Star(66, 48, 13, 5, 5), Paint::Fill(K::Hex(0x9A30D0)).Outline(kInk, 1.2f));
    p.Polygon(K::Star(50, 10, 8, 3, 4), Paint::Fill(K::Hex(0xB0FF70)));
    return p;
}

Motifs::Picture Motifs::Broom() {
    Picture p(100, 100);
    p.Line({{84, 10}, {40, 60}}, 7, K::Hex(0x5A3414));
    p.Line({{84, 10}, {40, 60}}, 2, K::Hex(0x9A6A3A));
    p.Polygon({{34, 52}, {50, 66}, {30, 94}, {6, 92}, {10, 78}}, Paint::Vertical(K::Hex(0xF0C860), K::Hex(0xA0701A)).Outline(kInk, 3));
    // The bristles start close together at the binding and spread less towards the right: the
    // first runs from (36, 60) to (14, 90), the last from (27, 66) to (26, 90).
    for (int i = 0; i < 4; ++i) p.Line({{36.0f - i * 3, 60.0f + i * 2}, {14.0f + i * 4, 90}}, 1.5f, K::Hex(0x7A5010));
    p.Rect(36, 52, 14, 8, Paint::Fill(K::Hex(0x6A2A9A)).Outline(kInk, 1.5f), 2);
    for (auto [x, y, r] : {std::tuple{70.0f, 50.0f, 7.0f}, {84.0f, 34.0f, 4.5f}, {58.0f, 78.0f, 5.0f}})
        p.Polygon(K::Star(x, y, r, r * 0.4f, 4), Paint::Fill(K::Hex(0xB0FF70)));
    return p;
}

Motifs::Picture Motifs::Vinyl() {
    Picture p(100, 100);
    p.Circle(50, 50, 44, Paint::Radial(K::Hex(0x3A3A48), K::Hex(0x0A0A10)).Outline(kInk, 3));
    // Three groove rings between the label's radius of 16 and the disc's edge at 44.
    for (float r : {38.0f, 32.0f, 26.0f}) p.Circle(50, 50, r, Paint::Stroke(K::Hex(0x5A5A6A), 1));
    p.Circle(50, 50, 16, Paint::Radial(K::Hex(0xFF7AD8), K::Hex(0xC0108A)).Outline(kInk, 1.5f));
    p.Circle(50, 50, 3, Paint::Fill(kInk));
    p.Polygon({{20, 26}, {34, 16}, {46, 40}}, Paint::Fill(K::Alpha(platform::Color::white(), 0.18f)));
    return p;
}

Motifs::Picture Motifs::Cocktail() {
    Picture p(100, 100);
    p.Polygon({{14, 14}, {86, 14}, {50, 56}}, Paint::Vertical(K::Hex(0x9AF0FF, 0.9f), K::Hex(0x2A8AE0, 0.9f)).Outline(kInk, 3));
    p.Polygon({{20, 20}, {80, 20}, {74, 26}, {26, 26}}, Paint::Fill(K::Alpha(platform::Color::white(), 0.5f)));
    p.Rect(47, 56, 6, 26, Paint::Fill(K::Hex(0xD0F4FF)).Outline(kInk, 1.5f));
    p.Ellipse(50, 86, 22, 6, Paint::Fill(K::Hex(0xD0F4FF)).Outline(kInk, 2));
    // The stick is painted over the glass and the olive over the stick, with the olive's centre
    // close to the stick's line so that it looks speared.
    p.Line({{62, 8}, {40, 36}}, 2.5f, K::Hex(0x8A5A2A));
    p.Circle(44, 32, 7, Ball(0xB0F070, 0x3A8A10));
    return p;
}

Motifs::Picture Motifs::Marquee() {
    Picture p(100, 100);
    p.Rect(4, 18, 92, 64, Paint::Vertical(K::Hex(0xFF3A8A), K::Hex(0x7A0A4A)).Outline(kInk, 3), 10);
    p.Rect(12, 26, 76, 48, Paint::Fill(K::Hex(0x1A0A2A)).Outline(K::Hex(0xFFD24A), 1.5f), 6);
    // Ten bulbs per row, 8.9 apart, from x = 10 to 90.1. The rows at y = 22 and 78 run along the
    // middle of the border between the sign's edge and its dark panel.
    for (int i = 0; i < 10; ++i) {
        p.Circle(10.0f + i * 8.9f, 22, 2.4f, Paint::Radial(platform::Color::white(), K::Hex(0xFFC040)));
        p.Circle(10.0f + i * 8.9f, 78, 2.4f, Paint::Radial(platform::Color::white(), K::Hex(0xFFC040)));
    }
    K::Letters(p, "777", 16, 30, 68, 40, K::Hex(0xFFF6B0), K::Hex(0xFF9A00), kInk, 2);
    return p;
}

Motifs::Picture Motifs::Roulette() {
    Picture p(100, 100);
    p.Circle(50, 50, 46, Paint::Vertical(K::Hex(0xD8A040), K::Hex(0x6A4010)).Outline(kInk, 3));
    for (int i = 0; i < 16; ++i) {
        const float a0 = 2 * art::kPi * i / 16, a1 = a0 + 2 * art::kPi / 16;
        // Pocket 0 is green, odd ones are red and the other even ones black. With an even count of
        // 16, the last pocket is red and meets the green one, so no two neighbours share a colour.
        // The wedges all meet at the centre, where the hub painted later hides their tips.
        p.Polygon({{50, 50}, {50 + 38 * std::cos(a0), 50 + 38 * std::sin(a0)}, {50 + 38 * std::cos(a1), 50 + 38 * std::sin(a1)}},
                  Paint::Fill(i == 0 ? K::Hex(0x1A9A4A) : i % 2 ? K::Hex(0xC0102A) : K::Hex(0x141418)));
    }
    p.Circle(50, 50, 16, Paint::Radial(K::Hex(0xFFE890), K::Hex(0xA07010)).Outline(kInk, 2));
    p.Line({{34, 50}, {66, 50}}, 3, K::Hex(0x6A4010));
    p.Line({{50, 34}, {50, 66}}, 3, K::Hex(0x6A4010));
    p.Circle(74, 30, 5, Ball(0xFFFFFF, 0xB0B0C0));
    return p;
}

Motifs::Picture Motifs::MoneyBag() {
    Picture p(100, 100);
    p.Polygon({{36, 30}, {64, 30}, {86, 62}, {82, 88}, {18, 88}, {14, 62}}, Paint::Vertical(K::Hex(0xC8A070), K::Hex(0x6A4A22)).Outline(kInk, 3));
    p.Polygon({{34, 8}, {50, 16}, {66, 8}, {62, 28}, {38, 28}}, Paint::Vertical(K::Hex(0xC8A070), K::Hex(0x7A5A2A)).Outline(kInk, 2.5f));
    // The red tie covers y 26 to 33 and so hides the seam between the neck, which ends at 28, and
    // the sack, which starts at 30.
    p.Rect(34, 26, 32, 7, Paint::Fill(K::Hex(0xC0102A)).Outline(kInk, 1.5f), 3);
    K::Letters(p, "$", 34, 44, 32, 40, K::Hex(0xFFF6B0), K::Hex(0xE0A000), kInk, 2);
    return p;
}

// Turns any text or symbol into a motif with the common ink outline, leaving a margin of 6 on each
// side. Skull above is simply this with a fixed sign and colours.
Motifs::Picture Motifs::Glyph(const std::string& glyph, Color top, Color bottom) {
    Picture p(100, 100);
    K::Letters(p, glyph, 6, 6, 88, 88, top, bottom, kInk, 3);
    return p;
}

}  // namespace scenes
