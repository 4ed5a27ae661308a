/*
 * Draws the pictures of the bonus games and registers them under path-like names. AddBonusArt is
 * the single entry point: it calls a local function per picture, which paints back to front into
 * its own design box, and stores the result in the library. Shared shapes come from ArtKit and
 * Motifs. Just the casino wheel depends on game data; the other pictures are fixed, with their
 * scattered details computed from the loop index, so repeated runs give the same result.
 */
#include "scenes/art/bonus_art.h"

#include <cmath>
#include <string>

#include "scenes/art/art_kit.h"
#include "scenes/art/motifs.h"
#include "scenes/game_data.h"

namespace scenes {

using platform::Color;
using platform::Paint;
using platform::Picture;
using platform::PictureLibrary;
using platform::Point2;
using K = ArtKit;
using namespace art;
using M = Motifs;

namespace {

/// A glossy button with its word drawn on it.
Picture WordButton(float w, float h, Color base, const std::string& word, bool enabled) {
    // Both states use the same raised shape and differ in colour alone, so switching between them
    // does not shift the button. When disabled, the base colour passed in is ignored in favour of
    // grey.
    Picture p = K::Button(w, h, enabled ? base : H(0x5A5A60), enabled ? kGold : H(0x8A8A90), false);
    K::Letters(p, word, w * 0.16f, h * 0.2f, w * 0.68f, h * 0.56f, enabled ? H(0xFFFFFF) : H(0xC0C0C8),
               enabled ? H(0xFFE890) : H(0x9A9AA0), kInk, h * 0.05f);
    return p;
}

/// Scattered twinkles over the upper part of a backdrop.
void Stars(Picture& p, float w, float h, int count, Color c) {
    for (int i = 0; i < count; ++i) {
        // Positions come from the index, not from random numbers. With w = 150 and h = 45, i = 3
        // gives x = 122 and y = 214 mod 45 = 34. The squared term keeps the stars from lining up
        // in slanted rows.
        const float x = std::fmod(37.0f * i + 11, w), y = std::fmod(23.0f * i * i + 7, h);
        p.Polygon(K::Star(x, y, 0.9f + (i % 3) * 0.5f, 0.3f, 4), Paint::Fill(c));
    }
}

// --- Egypt -----------------------------------------------------------------

Picture EgyptBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x0A0830), H(0xE0702A)));
    // The height of 45 keeps the star centres in the upper sky, clear of the sun and the dunes.
    Stars(p, 150, 45, 40, H(0xFFF6D0, 0.8f));
    p.Circle(120, 58, 10, Paint::Radial(H(0xFFF0B0), H(0xFF9A2A, 0.2f)));
    auto pyramid = [&](float cx, float base, float half, float height) {
        p.Polygon({{cx, base - height}, {cx + half, base}, {cx - half, base}}, Paint::Vertical(H(0xE8B060), H(0xA06A2A)));
        // The dark side runs from 0.2 of the half width right of the centre to the right corner.
        // For the first pyramid that is x = 33.2 to 54 along the base.
        p.Polygon({{cx, base - height}, {cx + half, base}, {cx + half * 0.2f, base}}, Paint::Fill(H(0x000000, 0.25f)));
    };
    pyramid(28, 80, 26, 34);
    pyramid(66, 82, 34, 44);
    pyramid(108, 80, 20, 26);
    // Painted after the pyramids and higher than their bases at 80 and 82, so the sand hides the
    // flat bottom edges.
    p.Polygon({{0, 78}, {40, 74}, {90, 80}, {150, 73}, {150, 100}, {0, 100}}, Paint::Vertical(H(0xD89A4A), H(0x7A4A1A)));
    p.Polygon({{0, 88}, {60, 84}, {110, 90}, {150, 86}, {150, 100}, {0, 100}}, Paint::Vertical(H(0xB0783A), H(0x5A3210)));
    return p;
}

Picture EgyptHalo() {
    Picture p(100, 100);
    for (int i = 0; i < 20; ++i) {
        // Rays start 18 degrees apart and are 9 degrees wide, so the gaps are as wide as the rays.
        const float a0 = 2 * kPi * i / 20, a1 = a0 + kPi / 20;
        p.Polygon({{50, 50}, {50 + 50 * std::cos(a0), 50 + 50 * std::sin(a0)}, {50 + 50 * std::cos(a1), 50 + 50 * std::sin(a1)}},
                  Paint::Radial(H(0xFFE890, 0.6f), H(0xFF9A00, 0)));
    }
    return p;
}

Picture EgyptFrieze() {
    // A band of carved signs framing the prize.
    Picture p(150, 16);
    p.Rect(0, 2, 150, 12, Paint::Vertical(H(0x2A5AA0), H(0x0A2050)).Outline(kGold, 1), 2);
    const Picture signs[] = {M::Eye(), M::Scarab(), M::SunDisk(), M::Pyramid()};
    // The four signs repeat three times. The last one starts at 4 + 11 * 12.2 = 138.2 and ends at
    // 148.2, inside the band of 150.
    for (int i = 0; i < 12; ++i) p.Place(signs[i % 4], 4.0f + i * 12.2f, 3, 10, 10);
    return p;
}

Picture PrizePlate() {
    Picture p(110, 36);
    p.Rect(1, 1, 108, 34, Paint::Vertical(H(0x3A1A08), H(0x120602)).Outline(kGold, 2), 6);
    p.Rect(5, 5, 100, 26, Paint::Stroke(H(0xFFD24A, 0.5f), 0.8f), 4);
    for (float x : {3.0f, 107.0f})
        for (float y : {3.0f, 33.0f}) p.Polygon(K::Star(x, y, 3, 1.2f, 4), Paint::Fill(kGold));
    return p;
}

Picture Digit(int d) {
    Picture p(40, 56);
    // The ten digits share one box size, so a number can be changed digit by digit without moving
    // its neighbours.
    K::Letters(p, std::to_string(d), 2, 2, 36, 52, H(0xFFF6C0), H(0xE09A00), H(0x3A1A00), 2.5f);
    return p;
}

/// The stone gate that opens at the start: frame k of `frames`, the leaves sliding apart.
Picture Gate(int k, int frames) {
    Picture p(150, 100);
    // Half the width of the opening. With 8 frames it grows by about 10.7 per frame, from 0 when
    // shut to 75 when fully open. The division needs at least two frames.
    const float open = 75.0f * static_cast<float>(k) / static_cast<float>(frames - 1);
    auto leaf = [&](float x0, float x1) {
        // Skips a leaf that has slid away; in the last frame both have zero width.
        if (x1 - x0 < 0.5f) return;
        p.Rect(x0, 0, x1 - x0, 100, Paint::Horizontal(H(0x8A6A3A), H(0x5A4020)).Outline(H(0x2A1A08), 1));
        for (int r = 1; r < 6; ++r) p.Rect(x0, r * 16.6f, x1 - x0, 0.8f, Paint::Fill(H(0x2A1A08, 0.5f)));
    };
    leaf(0, 75 - open);
    leaf(75 + open, 150);
    // Each eye ends 2 units from the edge of its leaf and goes once open reaches 61, before it
    // would leave the picture. Both tests turn at the same value, so of 8 frames, 0 to 5 have both
    // eyes and 6 and 7 have neither.
    if (75 - open > 14) p.Place(M::Eye(), 75 - open - 14, 40, 12, 12);
    if (75 + open < 136) p.Place(M::Eye(), 75 + open + 2, 40, 12, 12);
    // The pillars of the doorway stay.
    p.Rect(0, 0, 8, 100, Paint::Horizontal(H(0xC09050), H(0x6A4A20)));
    p.Rect(142, 0, 8, 100, Paint::Horizontal(H(0x6A4A20), H(0xC09050)));
    p.Rect(0, 0, 150, 6, Paint::Vertical(H(0xE0B060), H(0x7A5020)));
    return p;
}

/// The sun disk over the prize, its glow growing over the frames.
Picture Shine(int k) {
    Picture p(100, 100);
    // The radius goes from 20 to 45 over the six frames in use; k = 6 would touch the edge of the
    // box at 50. The disk keeps its size, so the glow alone appears to grow.
    const float r = 20 + 5.0f * static_cast<float>(k);
    p.Circle(50, 50, r, Paint::Radial(H(0xFFF0A0, 0.7f), H(0xFF9A00, 0)));
    p.Place(M::SunDisk(), 25, 25, 50, 50);
    return p;
}

// --- Casino ----------------------------------------------------------------

Picture CasinoBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x8A1030), H(0x1A0208)));
    for (int i = 0; i < 10; ++i) {
        // Ten faint rays, 36 degrees apart and about 13 wide. Their length of 140 exceeds the
        // distance to the farthest corner, about 91, so their outer ends stay out of the picture.
        const float a0 = 2 * kPi * i / 10, a1 = a0 + kPi / 14;
        p.Polygon({{75, 52}, {75 + 140 * std::cos(a0), 52 + 140 * std::sin(a0)}, {75 + 140 * std::cos(a1), 52 + 140 * std::sin(a1)}},
                  Paint::Fill(H(0xFFD24A, 0.05f)));
    }
    Stars(p, 150, 100, 30, H(0xFFE890, 0.5f));
    p.Rect(0, 90, 150, 10, Paint::Vertical(H(0x0A4A2A), H(0x02180C)));
    p.Rect(0, 90, 150, 1, Paint::Fill(kGold));
    return p;
}

// The wheel: segments in order counter-clockwise from the top (the scene turns
// segment i to its place the same way), prize segments in bright colours.
Picture CasinoWheel(const GameData* data) {
    std::vector<GameData::WheelSegment> segments;
    if (data) segments = data->casinoWheel;
    // Without data, or with an empty list, twelve segments of 30 degrees fill the circle, so the
    // wheel can still be drawn.
    if (segments.empty())
        for (int i = 0; i < 12; ++i) segments.push_back({std::to_string(i), 30});
    const Color palette[] = {H(0xD0202A), H(0x1A1A2A), H(0x1F8A3A), H(0x2A4AC0), H(0xE07010), H(0x7A2AA0)};
    Picture p(100, 100);
    p.Circle(50, 50, 49.5f, Paint::Vertical(H(0xFFE070), H(0x8A5A00)).Outline(kInk, 1));
    // Running angle at which the next segment begins. Widths are used as given, so they have to
    // add up to 360 for the wheel to close without a gap or an overlap.
    float start = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        const float w = segments[i].degrees;
        std::vector<Point2> pts = {{50, 50}};
        // Roughly one step per 4 degrees keeps the arc round: 30 degrees give 7 steps. A narrow
        // segment of 6 degrees would give 1 and is raised to 2, so its rim still bends.
        const int steps = std::max(2, static_cast<int>(w / 4));
        for (int k = 0; k <= steps; ++k) {
            // Scene angle a (counter-clockwise from the top) lies at (-sin a, -cos a) in the picture.
            const float a = (start + w * static_cast<float>(k) / static_cast<float>(steps)) * kPi / 180;
            pts.push_back({50 - 44 * std::sin(a), 50 - 44 * std::cos(a)});
        }
        // The match is on the exact name. Other segments take their colour from their index, and
        // the jackpot still uses up its turn, so the colours after it do not shift.
        const bool jackpot = segments[i].name == "Jackpot";
        const Color c = jackpot ? H(0xFFD24A) : palette[i % 6];
        p.Polygon(pts, Paint::Radial(K::Shade(c, 0.35f), K::Shade(c, -0.25f)).Outline(H(0xFFE890), 0.5f));
        start += w;
    }
    for (int i = 0; i < 24; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 24;
        // Lamps 15 degrees apart, placed at radius 46.7 between the segments, which end at 44, and
        // the outer edge at 49.5.
        p.Circle(50 + 46.7f * std::cos(a), 50 + 46.7f * std::sin(a), 1.3f, Paint::Radial(Color::white(), kGold));
    }
    return p;
}

Picture WheelHub() {
    Picture p(100, 100);
    p.Circle(50, 50, 48, Paint::Radial(H(0xFFF6C0), kDeepGold).Outline(kInk, 4));
    p.Polygon(K::Star(50, 50, 34, 14, 5), Paint::Vertical(H(0xFF4A5A), H(0x9A0818)).Outline(kInk, 2));
    return p;
}

Picture WinningsPanel() {
    Picture p = K::Panel(100, 44, H(0x6A0A2A), H(0x1A0208), kGold, 7);
    // The two chips mirror each other, 4 units from either side, and leave 56 units clear between
    // them.
    p.Place(M::Chip(H(0xD0202A)), 4, 12, 18, 18);
    p.Place(M::Chip(H(0x2A4AC0)), 78, 12, 18, 18);
    return p;
}

// --- Ladder ----------------------------------------------------------------

Picture LadderBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x0A2A5A), H(0x04081A)));
    Stars(p, 150, 100, 36, H(0xA0E0FF, 0.5f));
    return p;
}

Picture LadderBoard() {
    Picture p = K::Panel(100, 80, H(0x14204A), H(0x060A1E), kGold, 5);
    p.Rect(6, 6, 88, 68, Paint::Stroke(H(0xFFFFFF, 0.08f), 0.6f), 3);
    return p;
}

// Has the same 100 x 80 box as the board, so at equal size and place it covers the board exactly.
Picture LadderCover() {
    Picture p(100, 80);
    p.Rect(0, 0, 100, 80, Paint::Vertical(H(0x7A1A9A), H(0x2A0640)).Outline(kGold, 1.5f), 4);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 6; ++c) {
            // Six columns and four rows. The outer columns are centred at 8.5 and 91.5, equally
            // far from the sides, and the parity of r + c makes bright and dim marks alternate
            // like a chessboard.
            const float x = 8.5f + c * 16.6f, y = 10 + r * 19.0f;
            p.Text("?", x - 5, y - 6, 10, 14, Paint::Fill(H(0xFFD24A, (r + c) % 2 ? 0.8f : 0.45f)).Outline(kInk, 0.8f));
        }
    return p;
}

Picture LadderCursor() {
    Picture p(100, 100);
    // The soft halo fades to nothing before the box ends, and the solid core is painted over it.
    p.Circle(50, 50, 48, Paint::Radial(H(0xFFFFFF, 0.9f), H(0xFF3A3A, 0)));
    p.Circle(50, 50, 26, Paint::Radial(H(0xFFFFFF), H(0xE01010)).Outline(kInk, 3));
    return p;
}

// --- Area capture ------------------------------------------------------------

Picture QixBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x1A1030), H(0x06040C)));
    // Sixteen lines across and twenty-four down, both 6.25 apart, divide 100 and 150 evenly and so
    // give square cells.
    for (int i = 0; i < 16; ++i) p.Rect(0, i * 6.25f, 150, 0.3f, Paint::Fill(H(0x60A0FF, 0.05f)));
    for (int i = 0; i < 24; ++i) p.Rect(i * 6.25f, 0, 0.3f, 100, Paint::Fill(H(0x60A0FF, 0.05f)));
    return p;
}

Picture QixCursor() {
    Picture p(100, 100);
    p.Polygon({{50, 2}, {98, 50}, {50, 98}, {2, 50}}, Paint::Radial(H(0xFFFFFF), H(0xFF1A1A)).Outline(kInk, 6));
    return p;
}

}  // namespace

// The names are the keys the pictures are stored under, so a renamed entry must be renamed
// wherever it is looked up. A null data is allowed: it goes to CasinoWheel alone, which then draws
// its twelve default segments.
void AddBonusArt(PictureLibrary& lib, const GameData* data) {
    lib.Add("egypt_bonus/backdrop", EgyptBackdrop());
    lib.Add("egypt_bonus/halo", EgyptHalo());
    lib.Add("egypt_bonus/frieze", EgyptFrieze());
    lib.Add("egypt_bonus/plate", PrizePlate());
    lib.Add("egypt_bonus/title", K::Banner(120, 20, "PHARAOH'S TREASURE", H(0xFFF6C0), H(0xE09A00), kInk));
    for (int d = 0; d < 10; ++d) lib.Add("egypt_bonus/digit_" + std::to_string(d), Digit(d));
    // Two entries per word, "_on" and "_off", hold the enabled and the grey look. They have no
    // pressed version, unlike the buttons made with AddButton below.
    lib.Add("egypt_bonus/take_on", WordButton(30, 12, H(0x1FA83A), "TAKE", true));
    lib.Add("egypt_bonus/take_off", WordButton(30, 12, H(0x1FA83A), "TAKE", false));
    lib.Add("egypt_bonus/risk_on", WordButton(30, 12, H(0xD0302A), "RISK", true));
    lib.Add("egypt_bonus/risk_off", WordButton(30, 12, H(0xD0302A), "RISK", false));
    // The loop limit and the second argument are the same frame count and must change together, or
    // the last picture would not show the gate fully open.
    for (int k = 0; k < 8; ++k) lib.Add("egypt_bonus/gate_" + std::to_string(k), Gate(k, 8));
    for (int k = 0; k < 6; ++k) lib.Add("egypt_bonus/shine_" + std::to_string(k), Shine(k));

    lib.Add("casino_bonus/backdrop", CasinoBackdrop());
    lib.Add("casino_bonus/wheel", CasinoWheel(data));
    lib.Add("casino_bonus/hub", WheelHub());
    lib.Add("casino_bonus/title", K::Banner(120, 20, "BONUS WHEEL", H(0xFFF6C0), H(0xFF9A00), kInk));
    lib.Add("casino_bonus/winnings", WinningsPanel());
    // Registers two pictures, this name and the same with "_pressed" added.
    K::AddButton(lib, "casino_bonus/spin_button", 26, 11, H(0xE07010), kGold);
    K::AddButton(lib, "casino_bonus/continue_button", 26, 11, H(0x1FA83A), kGold);

    lib.Add("ladder/backdrop", LadderBackdrop());
    lib.Add("ladder/board", LadderBoard());
    lib.Add("ladder/cover", LadderCover());
    lib.Add("ladder/cursor", LadderCursor());
    lib.Add("ladder/title", K::Banner(120, 20, "LUCKY LADDER", H(0xB0FFFF), H(0x20A0FF), kInk));
    K::AddButton(lib, "ladder/lane_button", 16, 9, H(0x2A6AE0), kGold);
    K::AddButton(lib, "ladder/take_button", 20, 9, H(0x1FA83A), kGold);
    K::AddButton(lib, "mini/back_button", 14, 8, H(0xB0202A), kGold);

    lib.Add("qix/backdrop", QixBackdrop());
    lib.Add("qix/cursor", QixCursor());
    lib.Add("qix/title", K::Banner(120, 20, "AREA CAPTURE", H(0xD0FFB0), H(0x30C030), kInk));
}

}  // namespace scenes
