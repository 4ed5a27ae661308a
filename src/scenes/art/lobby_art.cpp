/*
 * Paints the lobby's pictures from plain shapes and registers them in the library under the names
 * the lobby asks for. Small builder functions each paint one fresh Picture from back to front and
 * return it, and AddLobbyArt at the end calls them and files the results. The builders share no
 * state and use fixed numbers, so a picture comes out the same on each run. ThemeCard and HelpRow
 * also read the library: they look up machine symbols by name, so those must be registered before
 * AddLobbyArt runs, or the cards and help rows are drawn without them.
 */
#include "scenes/art/lobby_art.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/themes.h"
#include "scenes/art/art_kit.h"
#include "scenes/art/motifs.h"
#include "scenes/art/theme_look.h"

namespace scenes {

using platform::Color;
using platform::Paint;
using platform::Picture;
using platform::PictureLibrary;
using K = ArtKit;
using namespace art;
using M = Motifs;

namespace {

// ---- backgrounds (150 x 100, the 15 x 10 units of the view) -------------------

void Rays(Picture& p, float cx, float cy, int n, Color c) {
    // A full turn is split into 2n equal slices and every second one is filled, so wedges and gaps
    // are equally wide: n = 28 gives wedges of about 6.4 degrees. The length of 160 takes the rays
    // past the canvas corners; from (75, 46) the farthest corner is about 92 away.
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * kPi * i / n, a1 = a0 + kPi / n;
        p.Polygon({{cx, cy}, {cx + 160 * std::cos(a0), cy + 160 * std::sin(a0)}, {cx + 160 * std::cos(a1), cy + 160 * std::sin(a1)}},
                  Paint::Fill(c));
    }
}

// Scatters n four-pointed stars with a small linear congruential generator. The seed is a by-value
// parameter, so the same seed gives the same sky each time and no other caller is disturbed.
void Sparkles(Picture& p, int n, Color c, unsigned seed) {
    for (int i = 0; i < n; ++i) {
        // Unsigned arithmetic wraps on overflow, which the generator relies on; a signed seed
        // would be undefined behaviour. The shift by 8 drops the low bits, which repeat quickly in
        // such a generator. With 32-bit unsigned, seed 7 becomes 3429651764, and (that >> 8) %
        // 1500 = 577 puts the first star at x = 57.7.
        seed = seed * 1103515245u + 12345u;
        const float x = static_cast<float>((seed >> 8) % 1500) / 10;
        seed = seed * 1103515245u + 12345u;
        const float y = static_cast<float>((seed >> 8) % 1000) / 10;
        // The size reuses the draw made for y, taken from other bits, so a star costs two steps of
        // the generator. r runs from 0.6 to 1.725.
        const float r = 0.6f + static_cast<float>((seed >> 4) % 10) / 8;
        p.Polygon(K::Star(x, y, r * 2.2f, r * 0.5f, 4), Paint::Fill(c));
    }
}

Picture Royal() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x6A2A9A), H(0x12041E)));
    Rays(p, 75, 46, 28, H(0xFFD24A, 0.05f));
    Sparkles(p, 40, H(0xFFE9A0, 0.55f), 7);
    return p;
}

// Lays a faint lattice of diamonds over the green and closes it with a rounded gold frame.
Picture Emerald() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x1E8A4A), H(0x04200E)));
    for (int r = 0; r < 7; ++r)
        for (int c = 0; c < 11; ++c) {
            // Odd rows move right by 7.5, half the column step of 15, so their diamonds sit
            // between those of the rows above and below. Changing the step means changing the
            // shift with it.
            const float x = c * 15.0f + (r % 2) * 7.5f, y = r * 16.0f;
            p.Polygon({{x, y - 5}, {x + 4, y}, {x, y + 5}, {x - 4, y}}, Paint::Fill(H(0xB0FFD0, 0.07f)));
        }
    p.Rect(4, 4, 142, 92, Paint::Stroke(H(0xFFD24A, 0.25f), 1.2f), 8);
    return p;
}

Picture Ocean() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x0A3A8A), H(0x020A24)));
    // Six waves, with their middle heights from 30 to 90 in steps of 12. The 31 points at 5 apart
    // reach both edges of the canvas, and adding w to the angle shifts each wave so that the
    // crests don't line up in columns.
    for (int w = 0; w < 6; ++w) {
        std::vector<platform::Point2> wave;
        for (int i = 0; i <= 30; ++i) wave.push_back({i * 5.0f, 30.0f + w * 12 + 3 * std::sin(i * 0.7f + w)});
        p.Line(wave, 1.2f, H(0x6AD0FF, 0.12f));
    }
    // Bubbles are spread by multiplying and wrapping instead of by random numbers. 37 shares no
    // factor with 140, nor 53 with 86, so the 24 bubbles get 24 different x and y values. For i =
    // 3 the centre is (6 + 111, 8 + 159 % 86) = (117, 81) and the radius 2.6.
    for (int i = 0; i < 24; ++i)
        p.Circle(6.0f + (i * 37) % 140, 8.0f + (i * 53) % 86, 0.8f + (i % 4) * 0.6f, Paint::Stroke(H(0xB0F0FF, 0.35f), 0.4f));
    return p;
}

Picture Sunset() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x3A0A5A), H(0xFF7A30)));
    p.Circle(75, 70, 26, Paint::Vertical(H(0xFFF0A0), H(0xFF5A3A)));
    // Each pair is a tower's centre x and its height. y grows downward, so the top is at 100 - h:
    // {14, 44} covers x 9 to 19 and y 56 to 100. The wide step from 48 to 100 keeps most of the
    // sun in view.
    const float towers[][2] = {{4, 30}, {14, 44}, {24, 26}, {34, 38}, {48, 22}, {100, 30}, {112, 46}, {124, 28}, {136, 40}, {146, 24}};
    for (auto [x, h] : towers) p.Rect(x - 5, 100 - h, 10, h, Paint::Fill(H(0x1A0624)));
    // Painted last so that the ground covers the feet of the towers and the bottom of the sun,
    // which reaches y = 96.
    p.Rect(0, 92, 150, 8, Paint::Fill(H(0x12031A)));
    return p;
}

Picture Neon() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x0A0220), H(0x1A0638)));
    // The loops run to 15 and 10 inclusive so that the far edges get a line too; 150 / 15 and 100
    // / 10 both give 10, which makes the cells square.
    for (int i = 0; i <= 15; ++i) p.Line({{i * 10.0f, 0}, {i * 10.0f, 100}}, 0.4f, H(0x30E0FF, 0.16f));
    for (int i = 0; i <= 10; ++i) p.Line({{0, i * 10.0f}, {150, i * 10.0f}}, 0.4f, H(0xFF3AD0, 0.16f));
    p.Rect(6, 6, 138, 88, Paint::Stroke(H(0xFF3AD0, 0.45f), 1.0f), 10);
    p.Rect(9, 9, 132, 82, Paint::Stroke(H(0x30E0FF, 0.35f), 0.8f), 8);
    return p;
}

Picture Galaxy() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x020414), H(0x0C0A30)));
    // Both clouds fade to alpha 0, so no edge shows against the sky. They come before the stars,
    // which would otherwise be tinted by them, and the planet comes after so that no star shines
    // through it.
    p.Ellipse(90, 45, 60, 24, Paint::Radial(H(0x8A3AC0, 0.45f), H(0x2A0A50, 0)));
    p.Ellipse(50, 60, 40, 18, Paint::Radial(H(0x2A8AE0, 0.35f), H(0x0A2A60, 0)));
    Sparkles(p, 70, H(0xFFFFFF, 0.7f), 99);
    p.Circle(24, 22, 7, Paint::Radial(H(0xFFE0B0), H(0xC06A30)));
    p.Ellipse(24, 22, 12, 2.5f, Paint::Stroke(H(0xFFE0B0, 0.7f), 0.8f));
    return p;
}

Picture GoldRush() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0xE0A020), H(0x4A2A00)));
    Rays(p, 75, 50, 20, H(0xFFF4B0, 0.08f));
    // Coins are spread by the same kind of multiply-and-wrap as the ocean's bubbles. x stays
    // within 6 to 145, y within 6 to 93 and r within 3 to 5, so no disc leaves the canvas.
    for (int i = 0; i < 18; ++i) {
        const float x = 6.0f + (i * 41) % 140, y = 6.0f + (i * 29) % 88, r = 3.0f + (i % 3);
        p.Circle(x, y, r, Paint::Radial(H(0xFFF4B0, 0.5f), H(0xB07800, 0.5f)).Outline(H(0x6A4000, 0.4f), 0.5f));
    }
    return p;
}

// ---- avatar icons (100 x 100) ---------------------------------------------------

Picture Avatar(Color ring, const Picture& motif) {
    // Shared badge for the avatar icons: shadow, coloured ring, dark inner disc, then the motif.
    // The ring's gradient is derived from one colour, so an icon is defined by a ring colour and a
    // motif alone.
    Picture p(100, 100);
    p.Circle(50, 51, 48, Paint::Fill(K::Alpha(Color::black(), 0.4f)));
    p.Circle(50, 50, 47, Paint::Vertical(K::Shade(ring, 0.4f), K::Shade(ring, -0.4f)).Outline(kInk, 2.5f));
    p.Circle(50, 50, 39, Paint::Radial(H(0x3A1A5A), H(0x10061C)).Outline(kGold, 2.5f));
    // The motif's 64-unit box is centred, but its corners lie about 45 from the middle while the
    // inner disc has a radius of 39. A motif that paints into its corners would therefore run over
    // the gold line.
    p.Place(motif, 18, 18, 64, 64);
    return p;
}

// ---- theme cards (145 x 230: 2.9 x 4.6 units) -----------------------------------

Picture ThemeCard(const PictureLibrary& lib, game::Themes t) {
    // The key is the prefix of the machine's own picture names, so the lookups below depend on it
    // matching the prefix used when that machine's symbols were added.
    const std::string key = game::ThemeKey(t);
    // The machine's own colours: the trim of its HUD around the card, its SPIN colour on PLAY.
    const ThemeLook& look = ThemeLook::Of(t);
    Picture p(145, 230);
    p.Rect(3, 5, 139, 222, Paint::Fill(K::Alpha(Color::black(), 0.45f)), 14);
    p.Rect(3, 3, 139, 222, Paint::Vertical(K::Shade(look.cardTop, 0.15f), look.cardBottom).Outline(look.trim, 4), 14);
    // The window: the theme's colour with a burst, its top symbol and its wild.
    p.Rect(11, 11, 123, 132, Paint::Radial(K::Shade(look.cardTop, 0.35f), K::Shade(look.cardBottom, -0.4f)), 8);
    for (int i = 0; i < 16; ++i) {
        const float a0 = 2 * kPi * i / 16, a1 = a0 + kPi / 16;
        // The burst starts at the window's horizontal middle, (11 + 134) / 2 = 72.5, but at y =
        // 70, which is 7 above the vertical middle. That is why the reach below differs between up
        // and down.
        std::vector<platform::Point2> ray = {{72.5f, 70}};
        for (float a : {a0, a1}) {
            // Each ray stops at the window's edge.
            const float dx = std::cos(a), dy = std::sin(a);
            // The distance along the ray to the nearest side and to the top or bottom, each kept 2
            // to 2.5 units inside the window. 1e9 stands for "never meets that edge" and avoids
            // dividing by zero: at angle 0, dy is 0, so kx = 59 wins and the ray ends at (131.5,
            // 70). Straight down, 71 wins and it ends at y = 141. Moving or resizing the window
            // means changing 59, 71 and 57 together with the centre.
            const float kx = dx != 0 ? 59 / std::fabs(dx) : 1e9f, ky = dy != 0 ? (dy > 0 ? 71 : 57) / std::fabs(dy) : 1e9f;
            const float k = std::min(kx, ky);
            ray.push_back({72.5f + dx * k, 70 + dy * k});
        }
        p.Polygon(ray, Paint::Fill(H(0xFFFFFF, 0.07f)));
    }
    p.Rect(11, 11, 123, 132, Paint::Stroke(look.trim, 2), 8);
    p.Rect(11, 11, 123, 40, Paint::Vertical(H(0xFFFFFF, 0.2f), H(0xFFFFFF, 0)), 8);
    // Find may return null, and the card is then drawn without that symbol. Both boxes are centred
    // on x = 72.5 and keep roughly the 3:2 shape that HelpRow uses too. The wild comes second
    // because it overlaps the lower 4 units of the top symbol.
    if (const Picture* top = lib.Find(key + "/symbol8")) p.Place(*top, 14, 18, 117, 78);
    if (const Picture* wild = lib.Find(key + "/symbol9")) p.Place(*wild, 36, 92, 73, 49);
    const std::string name = game::ThemeTitle(t);
    // The points at x = 134 and x = 11 are pulled in by 7 to notch the ribbon's ends, and the
    // title's box, x 16 to 129, stays between them.
    p.Polygon({{4, 150}, {141, 150}, {134, 166}, {141, 182}, {4, 182}, {11, 166}},
              Paint::Vertical(K::Shade(look.cardTop, 0.25f), K::Shade(look.cardTop, -0.35f)).Outline(kInk, 2));
    K::Letters(p, name, 16, 152, 113, 28, Color::white(), H(0xFFE890), kInk, 2.5f);
    // The play pill.
    p.Rect(26, 192, 93, 26, Paint::Vertical(K::Shade(look.spin, 0.3f), K::Shade(look.spin, -0.3f)).Outline(look.trim, 2.5f), 13);
    p.Rect(34, 195, 77, 8, Paint::Fill(H(0xFFFFFF, 0.25f)), 4);
    K::Letters(p, "PLAY", 44, 194, 57, 22, Color::white(), H(0xE0FFE0), kInk, 2);
    return p;
}

// The shackle goes first and runs down to y = 50, so the body, which starts at y = 46, hides its
// open ends.
Picture Lock() {
    Picture p(100, 100);
    p.Line({{30, 50}, {30, 32}, {38, 20}, {62, 20}, {70, 32}, {70, 50}}, 9, H(0xC0C0C8));
    p.Rect(18, 46, 64, 46, Paint::Vertical(H(0xFFE070), H(0xB07800)).Outline(kInk, 3), 8);
    p.Circle(50, 64, 7, Paint::Fill(kInk));
    p.Rect(47, 66, 6, 14, Paint::Fill(kInk), 2);
    return p;
}

// Uses the canvas, border and corner radius of ThemeCard, so either card fills the same slot. Keep
// the two in step when changing sizes.
Picture LockedCard() {
    Picture p(145, 230);
    p.Rect(3, 5, 139, 222, Paint::Fill(K::Alpha(Color::black(), 0.45f)), 14);
    p.Rect(3, 3, 139, 222, Paint::Vertical(H(0x4A4A58), H(0x18181E)).Outline(H(0x8A8A96), 4), 14);
    for (int i = 0; i < 8; ++i) p.Line({{8.0f + i * 18, 8}, {8.0f + i * 18 - 40, 222}}, 3, H(0xFFFFFF, 0.04f));
    p.Place(Lock(), 32, 36, 80, 80);
    return p;
}

// Both cards share the frame, title and PLAY pill; the flag picks the drawing at the left, either
// a ladder with a star or a grid of tiles. Both drawings end before x = 62, where the text column
// begins.
Picture MiniGameCard(const std::string& title, Color top, Color bottom, bool ladder) {
    Picture p(145, 110);
    p.Rect(3, 4, 139, 104, Paint::Fill(K::Alpha(Color::black(), 0.45f)), 12);
    p.Rect(3, 2, 139, 104, Paint::Vertical(top, bottom).Outline(kGold, 3.5f), 12);
    if (ladder) {
        p.Line({{22, 12}, {22, 80}}, 4, H(0xE8B060));
        p.Line({{48, 12}, {48, 80}}, 4, H(0xE8B060));
        for (int i = 0; i < 5; ++i) p.Line({{22, 20.0f + i * 14}, {48, 20.0f + i * 14}}, 3, H(0xFFD890));
        p.Polygon(K::Star(35, 14, 9, 4, 5), Paint::Fill(kGold).Outline(kInk, 1));
    } else {
        // A tile is lit when (r + c) % 3 is 0, which means a sum of 0, 3 or 6: two opposite
        // corners and the diagonal between the other two, 6 of the 16 tiles.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                p.Rect(14.0f + c * 11, 14.0f + r * 16, 10, 15,
                       Paint::Fill((r + c) % 3 == 0 ? H(0x30E0FF, 0.9f) : H(0xFFFFFF, 0.15f)), 2);
    }
    K::Letters(p, title, 62, 22, 76, 42, Color::white(), H(0xFFE890), kInk, 2.5f);
    p.Rect(62, 74, 72, 22, Paint::Vertical(H(0xFFB84A), H(0xC05A00)).Outline(kGold, 2), 11);
    K::Letters(p, "PLAY", 76, 76, 44, 18, Color::white(), H(0xFFF0D0), kInk, 1.5f);
    return p;
}

// ---- bars, pills, buttons and panels ---------------------------------------------

Picture TopBar() {
    Picture p(150, 12);
    p.Rect(0, 0, 150, 12, Paint::Vertical(H(0x3A1A5A), H(0x160628)));
    p.Rect(0, 10.6f, 150, 1.4f, Paint::Vertical(H(0xFFF0A0), kDeepGold));
    p.Rect(0, 0, 150, 3, Paint::Fill(H(0xFFFFFF, 0.06f)));
    return p;
}

// The gold edge is on top here and at the bottom in TopBar, so both trims face the space between
// the bars.
Picture BottomBar() {
    Picture p(150, 14);
    p.Rect(0, 0, 150, 14, Paint::Vertical(H(0x200A36), H(0x0A0214)));
    p.Rect(0, 0, 150, 1.4f, Paint::Vertical(H(0xFFF0A0), kDeepGold));
    return p;
}

// The corner radius is half the height, which makes the ends round, and the outline scales with
// the height: a height of 8 gives a stroke of 0.64.
Picture Pill(float w, float h) {
    Picture p(w, h);
    p.Rect(0.5f, 0.8f, w - 1, h - 1, Paint::Fill(K::Alpha(Color::black(), 0.5f)), h / 2);
    p.Rect(0.5f, 0.4f, w - 1, h - 1, Paint::Vertical(H(0x0A0414), H(0x24103A)).Outline(kGold, h * 0.08f), h / 2);
    return p;
}

// The pale gloss is painted before the glyph, so it brightens the disc without washing out the
// sign.
Picture RoundButton(Color base, const std::string& glyph) {
    Picture p(100, 100);
    p.Circle(50, 53, 46, Paint::Fill(K::Alpha(Color::black(), 0.45f)));
    p.Circle(50, 50, 45, Paint::Vertical(K::Shade(base, 0.35f), K::Shade(base, -0.4f)).Outline(kGold, 5));
    p.Ellipse(50, 30, 30, 13, Paint::Fill(H(0xFFFFFF, 0.22f)));
    K::Letters(p, glyph, 24, 22, 52, 56, Color::white(), H(0xF0F0FF), kInk, 3);
    return p;
}

// The word and the knob trade sides. When on, the text box covers x 10 to 34 and the knob 39 to
// 65; when off, the text covers 34 to 58 and the knob 5 to 31, so they don't meet in either state.
Picture Switch(bool on) {
    Picture p(70, 34);
    const Color track = on ? H(0x2AC04A) : H(0x5A5A66);
    p.Rect(1, 2, 68, 30, Paint::Vertical(K::Shade(track, -0.3f), K::Shade(track, 0.2f)).Outline(kInk, 2), 15);
    K::Letters(p, on ? "ON" : "OFF", on ? 10 : 34, 9, 24, 16, Color::white(), H(0xE0E0E0), kInk, 1);
    const float x = on ? 52 : 18;
    p.Circle(x, 17, 13, Paint::Vertical(Color::white(), H(0xC8C8D0)).Outline(kInk, 2));
    return p;
}

Picture Dim() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Fill(H(0x000000, 0.62f)));
    return p;
}

// Everything derives from w, h and one colour. For 60 x 10, k is 3.5: the tails are 5.6 wide and
// the body spans x 3.5 to 56.5. The darker tails go first so that the body covers their inner ends
// and they seem to fold behind it. The body needs w greater than 2k.
Picture Ribbon(float w, float h, Color c) {
    Picture p(w, h);
    const float k = h * 0.35f;
    p.Polygon({{0, h * 0.2f}, {k * 1.6f, h * 0.2f}, {k * 1.6f, h}, {0, h}, {k * 0.7f, h * 0.6f}}, Paint::Fill(K::Shade(c, -0.45f)));
    p.Polygon({{w, h * 0.2f}, {w - k * 1.6f, h * 0.2f}, {w - k * 1.6f, h}, {w, h}, {w - k * 0.7f, h * 0.6f}}, Paint::Fill(K::Shade(c, -0.45f)));
    p.Rect(k, 0, w - 2 * k, h * 0.8f, Paint::Vertical(K::Shade(c, 0.25f), K::Shade(c, -0.3f)).Outline(kInk, h * 0.04f), h * 0.1f);
    return p;
}

Picture Notice() {
    Picture p(90, 10);
    p.Rect(0.5f, 0.5f, 89, 9, Paint::Vertical(H(0xC0302A), H(0x6A0A0A)).Outline(kGold, 0.8f), 5);
    p.Circle(6, 5, 3.2f, Paint::Fill(Color::white()));
    p.Text("!", 4.6f, 2.2f, 2.8f, 5.6f, Paint::Fill(H(0xC0302A)));
    return p;
}

// ---- how-to-play pictures (80 x 40) -----------------------------------------------

Picture HelpFrame() {
    // Common base of the help pictures. It returns a new Picture on each call, so a caller can
    // paint on it without touching the others.
    Picture p(80, 40);
    p.Rect(0.5f, 0.5f, 79, 39, Paint::Vertical(H(0x1A0A2E), H(0x0A0214)).Outline(kGold, 1), 3);
    return p;
}

Picture HelpLines() {
    Picture p = HelpFrame();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 5; ++c) p.Rect(8.0f + c * 13, 5.0f + r * 10, 11, 8, Paint::Fill(H(0xFFFFFF, 0.12f)), 1.5f);
    // The heights 9, 19 and 29 are the middles of the three rows, and x = 27, 40 and 53 fall close
    // to the middles of columns two to four. The other two lines are mirror images: one dips to
    // the bottom row in the centre column, the other rises to the top row.
    p.Line({{4, 19}, {72, 19}}, 1.2f, H(0xFF4A4A));
    p.Line({{4, 9}, {27, 9}, {40, 29}, {53, 9}, {72, 9}}, 1.2f, H(0x4AE0FF));
    p.Line({{4, 29}, {27, 29}, {40, 9}, {53, 29}, {72, 29}}, 1.2f, H(0xFFD24A));
    return p;
}

/// A row of symbols of the casino machine, by index.
Picture HelpRow(const PictureLibrary& lib, std::initializer_list<int> symbols) {
    Picture p = HelpFrame();
    const float w = 14, h = w * 2 / 3, gap = 1.5f;
    // The last gap is taken off so that the row is centred exactly: five symbols give 5 * 15.5 -
    // 1.5 = 76, starting at x = 2. A sixth would make it 91.5, wider than the 80-unit frame.
    const float total = static_cast<float>(symbols.size()) * (w + gap) - gap;
    float x = 40 - total / 2;
    for (int s : symbols) {
        if (const Picture* tile = lib.Find("casino/symbol" + std::to_string(s))) p.Place(*tile, x, 20 - h / 2, w, h);
        // Advances even when the tile was not found, so a missing symbol leaves a hole and the
        // others keep their places.
        x += w + gap;
    }
    return p;
}

}  // namespace

void AddLobbyArt(PictureLibrary& lib) {
    // The position in the list becomes the number in the name, so reordering changes which picture
    // "lobby/background3" is. A new entry also needs kLobbyBackgrounds raised, since a list longer
    // than the array does not compile. The icons below follow the same rule.
    const Picture backgrounds[kLobbyBackgrounds] = {Royal(), Emerald(), Ocean(), Sunset(), Neon(), Galaxy(), GoldRush()};
    for (int i = 0; i < kLobbyBackgrounds; ++i) lib.Add("lobby/background" + std::to_string(i), backgrounds[i]);
    const Picture icons[kLobbyIcons] = {
        Avatar(H(0xFFD24A), [] {
            Picture s(100, 100);
            s.Polygon(K::Star(50, 54, 46, 20, 5), Paint::Radial(H(0xFFFBD0), H(0xFFA800)).Outline(kInk, 3));
            return s;
        }()),
        Avatar(H(0xD0202A), M::Cherry()),
        Avatar(H(0x2AA04A), M::Horseshoe()),
        Avatar(H(0xE07010), M::Seven(H(0xFF6A6A), H(0xB0101A))),
        Avatar(H(0x2A6AE0), M::Gem(H(0x4AC0FF))),
        Avatar(H(0xC0C0C8), M::Bell()),
        Avatar(H(0x8A2AC0), M::Glyph("♛", H(0xFFF6C0), H(0xE0A000))),
    };
    for (int i = 0; i < kLobbyIcons; ++i) lib.Add("lobby/icon" + std::to_string(i), icons[i]);

    // Counts through the themes by number, which relies on the enum's values running from 0 to
    // kThemeCount - 1 without gaps.
    for (int t = 0; t < game::kThemeCount; ++t) {
        const auto theme = static_cast<game::Themes>(t);
        lib.Add("lobby/theme_" + game::ThemeKey(theme), ThemeCard(lib, theme));
    }
    lib.Add("lobby/theme_locked", LockedCard());
    lib.Add("lobby/mini_ladder", MiniGameCard("LADDER", H(0x2A8AD0), H(0x0A2A5A), true));
    lib.Add("lobby/mini_area", MiniGameCard("CAPTURE", H(0xD04A8A), H(0x4A0A2A), false));

    lib.Add("lobby/top_bar", TopBar());
    lib.Add("lobby/bottom_bar", BottomBar());
    lib.Add("lobby/pill", Pill(40, 8));
    // A stroke with no fill, so the middle stays empty and whatever lies beneath the ring shows
    // through.
    lib.Add("lobby/avatar_ring", [] {
        Picture p(100, 100);
        p.Circle(50, 50, 46, Paint::Stroke(kGold, 6));
        return p;
    }());
    lib.Add("lobby/plus_button", RoundButton(H(0x2AC04A), "+"));
    lib.Add("lobby/settings_button", RoundButton(H(0x5A3A9A), "⚙"));
    lib.Add("lobby/arrow_left", RoundButton(H(0xE07010), "◀"));
    lib.Add("lobby/arrow_right", RoundButton(H(0xE07010), "▶"));
    // One close control everywhere: the lobby's dialogs and the machine's pay table.
    lib.Add("lobby/close_button", RoundButton(H(0xD0202A), "✕"));
    lib.Add("popup/close_button", RoundButton(H(0xD0202A), "✕"));
    lib.Add("popup/close_button_pressed", RoundButton(H(0x90101A), "✕"));
    lib.Add("lobby/waiting_badge", RoundButton(H(0xE0202A), "!"));
    // The five colours share one size, so a screen can swap one for another without moving its
    // layout.
    lib.Add("lobby/button_green", K::Button(26, 8, H(0x1FA83A), kGold, false));
    lib.Add("lobby/button_blue", K::Button(26, 8, H(0x2A6AE0), kGold, false));
    lib.Add("lobby/button_orange", K::Button(26, 8, H(0xE07010), kGold, false));
    lib.Add("lobby/button_purple", K::Button(26, 8, H(0x8A2AC0), kGold, false));
    lib.Add("lobby/button_red", K::Button(26, 8, H(0xC0202A), kGold, false));
    lib.Add("lobby/tab", K::Button(24, 7, H(0x3A2A5A), kGold, false));
    // 8 units wider and 3 taller than "lobby/tab", so centred on a tab it shows all round it.
    lib.Add("lobby/tab_glow", [] {
        Picture p(32, 10);
        p.Rect(0.5f, 0.5f, 31, 9, Paint::Radial(H(0xFFE070, 0.9f), H(0xFFB000, 0)), 4.5f);
        p.Rect(1.2f, 1.2f, 29.6f, 7.6f, Paint::Stroke(H(0xFFF0A0), 0.8f), 3.8f);
        return p;
    }());
    lib.Add("lobby/switch_off", Switch(false));
    lib.Add("lobby/switch_on", Switch(true));
    // The volume sliders: a dark groove, the gold of the volume set, a round knob.
    lib.Add("lobby/slider_track", [] {
        Picture p(80, 12);
        p.Rect(0.5f, 0.5f, 79, 11, Paint::Vertical(H(0x0A0410), H(0x2A1A3A)).Outline(kInk, 1.2f), 5.5f);
        return p;
    }());
    // Same box, radius and outline as the track, so the fill covers it exactly when the two are
    // laid over each other.
    lib.Add("lobby/slider_fill", [] {
        Picture p(80, 12);
        p.Rect(0.5f, 0.5f, 79, 11, Paint::Vertical(H(0xFFE888), H(0xE09A10)).Outline(kInk, 1.2f), 5.5f);
        return p;
    }());
    lib.Add("lobby/slider_knob", [] {
        Picture p(34, 34);
        p.Circle(17, 17, 15, Paint::Vertical(Color::white(), H(0xC8C8D0)).Outline(kInk, 2));
        return p;
    }());
    lib.Add("lobby/dim", Dim());
    lib.Add("lobby/panel", K::Panel(110, 80, H(0x3A1A5A), H(0x12061E), kGold, 6));
    lib.Add("lobby/dialog", K::Panel(80, 50, H(0x4A1A6A), H(0x16061E), kGold, 6));
    lib.Add("lobby/ribbon", Ribbon(60, 10, H(0xD0202A)));
    lib.Add("lobby/notice", Notice());
    lib.Add("lobby/glow", [] {
        Picture p(85, 13);
        p.Ellipse(42.5f, 6.5f, 42, 6.3f, Paint::Radial(H(0xFFB84A, 0.55f), H(0xFF6A00, 0)));
        return p;
    }());
    lib.Add("lobby/help_lines", HelpLines());
    // The numbers are casino symbols. Here the wild, 9, stands among the 8s; the next row has four
    // 10s with another symbol between them, and the last has three 11s side by side from the left.
    lib.Add("lobby/help_wild", HelpRow(lib, {8, 8, 9, 8, 2}));
    lib.Add("lobby/help_scatter", HelpRow(lib, {10, 3, 10, 10, 10}));
    lib.Add("lobby/help_bonus", HelpRow(lib, {11, 11, 11, 5, 1}));
}

}  // namespace scenes
