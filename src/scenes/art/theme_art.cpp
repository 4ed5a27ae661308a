/*
 * Draws the complete look of one slot machine theme and registers it in a PictureLibrary under
 * names that start with the theme's lower-case name. AddThemeArt is the entry point: it fetches
 * the theme's colours, lets a switch pick the backdrop and the twelve symbols, then adds the
 * frame, the paytable panel and the HUD skin. Shapes are painted in call order, so later ones
 * cover earlier ones and the order of statements inside a drawing function is part of the picture.
 * Scattered details such as stars take their positions from std::fmod of the loop index, so they
 * come out the same on every run.
 */
#include "scenes/art/theme_art.h"

#include <array>
#include <cctype>
#include <cmath>
#include <string>

#include "scenes/art/art_kit.h"
#include "scenes/art/motifs.h"
#include "scenes/art/theme_look.h"

namespace scenes {

using platform::Color;
using platform::Paint;
using platform::Picture;
using K = ArtKit;
using namespace art;
using M = Motifs;

namespace {




// Backdrops are 150 x 100 (the 15 x 10 world units of the view).
Picture CasinoBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x9A1030), H(0x2A0410)));
    // A diamond lattice with a pitch of 15 by 17. Odd rows shift by half a pitch, so their tenth
    // diamond is centred at 7.5 + 135 + 7.5 = 150, right on the picture's edge, and is cut in half
    // there.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 10; ++c) {
            const float x = 7.5f + c * 15 + (r % 2) * 7.5f, y = 8 + r * 17;
            p.Polygon({{x, y - 6}, {x + 5, y}, {x, y + 6}, {x - 5, y}}, Paint::Fill(H(0xFFD060, 0.10f)));
        }
    // The two dark bands come after the lattice because they must cover the parts of its first and
    // last rows that reach under them. The bulbs follow, centred at y 4.5 in the 9 high upper
    // band.
    p.Rect(0, 0, 150, 9, Paint::Vertical(H(0x2A0008), H(0x5A0A18)));
    p.Rect(0, 88, 150, 12, Paint::Vertical(H(0x5A0A18), H(0x1A0004)));
    for (int i = 0; i < 15; ++i) p.Circle(5 + i * 10.0f, 4.5f, 1.6f, Paint::Radial(H(0xFFFFE0), H(0xFFB000, 0.2f)));
    return p;
}

Picture FarmBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x6EC8FF), H(0xD8F2FF)));
    p.Circle(128, 14, 10, Paint::Radial(H(0xFFFBD0), H(0xFFD040)));
    // Only the first pair names its type: the list's element type is deduced from it, and the
    // plain braces after it convert to that type. Each cloud is two overlapping ellipses, the
    // smaller one offset up and to the right.
    for (auto [x, y] : {std::pair{20.0f, 14.0f}, {70.0f, 10.0f}, {100.0f, 20.0f}}) {
        p.Ellipse(x, y, 12, 4, Paint::Fill(H(0xFFFFFF, 0.9f)));
        p.Ellipse(x + 6, y - 3, 7, 4, Paint::Fill(H(0xFFFFFF, 0.9f)));
    }
    p.Ellipse(30, 100, 80, 40, Paint::Vertical(H(0x8EDB5A), H(0x3E8A22)));
    p.Ellipse(120, 104, 80, 42, Paint::Vertical(H(0x7CCB4A), H(0x2E7A1A)));
    // Posts stand 10 apart, the last at x = 150 where the picture ends. The two rails share the
    // posts' colour, so they merge into one fence whichever is painted first.
    for (int i = 0; i < 16; ++i) p.Rect(i * 10.0f, 84, 2.2f, 16, Paint::Fill(H(0xF4E2C0)));
    p.Rect(0, 87, 150, 2, Paint::Fill(H(0xF4E2C0)));
    p.Rect(0, 93, 150, 2, Paint::Fill(H(0xF4E2C0)));
    return p;
}

Picture EgyptBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x1A2A6A), H(0xF0A050)));
    p.Circle(118, 30, 12, Paint::Radial(H(0xFFF4C0), H(0xFF9A30, 0.6f)));
    // The pyramids overlap at their feet, so painting order decides which stands in front: the
    // rightmost is nearest. The horizontal gradient gives each a lit left side and a shaded right
    // side.
    p.Polygon({{10, 80}, {42, 30}, {74, 80}}, Paint::Horizontal(H(0xE8B060), H(0x8A5A20)));
    p.Polygon({{60, 80}, {96, 22}, {132, 80}}, Paint::Horizontal(H(0xF0C070), H(0x9A6A28)));
    p.Polygon({{110, 80}, {134, 44}, {158, 80}}, Paint::Horizontal(H(0xE0A858), H(0x7A4A18)));
    // The sand begins at y 78 although the pyramids end at 80. Those two units of overlap bury
    // their bases, and the sand has to be painted after them for that.
    p.Rect(0, 78, 150, 22, Paint::Vertical(H(0xF2C878), H(0xB07A30)));
    for (int i = 0; i < 10; ++i) p.Rect(i * 16.0f, 92, 8, 8, Paint::Fill(H(0x1A3A90, 0.35f)));
    return p;
}

Picture RetroBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x12002A), H(0x3A0A5A)));
    p.Circle(75, 56, 26, Paint::Vertical(H(0xFFE040), H(0xFF2A8A)));
    // Bars in a dark sky tone slice the sun into stripes, each bar half a unit thicker than the
    // one above. The floor painted next starts at y 64, so the bars at 68 and 74 vanish beneath it
    // together with the sun's lower part.
    for (int i = 0; i < 5; ++i) p.Rect(40, 50.0f + i * 6, 70, 2.0f + i * 0.5f, Paint::Fill(H(0x2A0650)));
    p.Rect(0, 64, 150, 36, Paint::Vertical(H(0x1A0036), H(0x060010)));
    // The grid's depth lines fan out from a vanishing point at (75, 64), on the horizon. Their
    // lower ends run from x = -75 to 225, far past the picture, so that the fan also fills the
    // floor's outer corners.
    for (int i = 0; i <= 20; ++i) p.Line({{75, 64}, {-75 + i * 15.0f, 100}}, 0.5f, H(0xFF3AD0, 0.7f));
    // The exponent 1.8 packs the cross lines together near the horizon and spreads them towards
    // the viewer, which gives the perspective. For i = 0, 1, 3 and 5 y is about 64, 65.4, 74.3 and
    // 89.9; i = 6 would fall on the bottom edge and is left out.
    for (int i = 0; i < 6; ++i) {
        const float y = 64 + 36 * std::pow(i / 6.0f, 1.8f);
        p.Line({{0, y}, {150, y}}, 0.5f, H(0x3AE0FF, 0.7f));
    }
    for (int i = 0; i < 30; ++i) p.Circle(std::fmod(i * 37.0f, 150), std::fmod(i * 13.0f, 40), 0.5f, Paint::Fill(H(0xFFFFFF, 0.8f)));
    return p;
}

Picture VegasBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x050518), H(0x2A0A4A)));
    // Each row is left edge, top edge and width; the height follows as 100 minus the top, so every
    // tower reaches the bottom. The last one starts at 145 and runs past the right edge.
    const float towers[][3] = {{4, 40, 12}, {18, 26, 10}, {30, 48, 14}, {46, 18, 9}, {57, 36, 16}, {75, 22, 11},
                               {88, 44, 13}, {103, 14, 10}, {115, 34, 15}, {132, 28, 12}, {145, 46, 10}};
    for (auto& t : towers) {
        p.Rect(t[0], t[1], t[2], 100 - t[1], Paint::Vertical(H(0x2A1A4A), H(0x0A0618)));
        // Windows start 2 units in from the left, and the loop stops 2 units before the right
        // wall, so a 1.6 wide window cannot cross it. A step down adds 5 * 3 = 15 to the colour
        // formula, a multiple of 5, so a column keeps one colour; a step right adds 24.5 and
        // shifts the remainder. In the first tower x = 6, y = 43 gives 171, remainder 1, a warm
        // window.
        for (float y = t[1] + 3; y < 90; y += 5)
            for (float x = t[0] + 2; x < t[0] + t[2] - 2; x += 3.5f)
                p.Rect(x, y, 1.6f, 2.2f, Paint::Fill(std::fmod(x * 7 + y * 3, 5.0f) < 2.5f ? H(0xFFE080, 0.8f) : H(0x80D0FF, 0.35f)));
    }
    // The translucent street glow lies over the towers' feet and fades them into the ground, so it
    // has to come after the tower loop.
    p.Rect(0, 86, 150, 14, Paint::Vertical(H(0xFF2A8A, 0.35f), H(0x0A0618)));
    for (int i = 0; i < 40; ++i) p.Circle(std::fmod(i * 41.0f, 150), std::fmod(i * 17.0f, 30), 0.45f, Paint::Fill(H(0xFFFFFF, 0.9f)));
    return p;
}

Picture WitchBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x140828), H(0x4A1A6A)));
    p.Circle(118, 24, 15, Paint::Radial(H(0xFFFBE0), H(0xE8D890)));
    // A second disc in a night sky tone, smaller and shifted up and right, bites the crescent out
    // of the moon. It is slightly translucent, so the covered part still shows faintly.
    p.Circle(124, 20, 13, Paint::Fill(H(0x201034, 0.85f)));
    for (int i = 0; i < 35; ++i) p.Circle(std::fmod(i * 43.0f, 150), std::fmod(i * 19.0f, 55), 0.5f, Paint::Fill(H(0xFFFFFF, 0.8f)));
    p.Polygon({{0, 100}, {0, 70}, {20, 60}, {44, 74}, {70, 58}, {96, 72}, {120, 62}, {150, 70}, {150, 100}}, Paint::Fill(H(0x0A0414)));
    // Hill, tower and roof share one colour and read as a single silhouette, which hides the seams
    // between the shapes. The lit window must come after the wall it sits in, or the wall would
    // cover it.
    p.Polygon({{20, 62}, {24, 30}, {28, 62}}, Paint::Fill(H(0x0A0414)));
    p.Rect(18, 34, 12, 30, Paint::Fill(H(0x0A0414)));
    p.Polygon({{14, 36}, {24, 18}, {34, 36}}, Paint::Fill(H(0x0A0414)));
    p.Rect(22, 44, 4, 5, Paint::Fill(H(0xFFC040)));
    // The bats are full motifs shrunk to 9 by 9, so no separate small drawing is needed.
    for (auto [x, y] : {std::pair{50.0f, 20.0f}, {66.0f, 30.0f}, {82.0f, 16.0f}}) p.Place(M::Bat(), x, y, 9, 9);
    return p;
}

Picture ZombieBackdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Vertical(H(0x0A1A10), H(0x2E4A2A)));
    p.Circle(30, 22, 11, Paint::Radial(H(0xE8FFD0), H(0x9AC080)));
    // Very faint bands of mist, painted before the ground so that the hills hide their lower
    // parts.
    for (int i = 0; i < 3; ++i) p.Ellipse(40.0f + i * 40, 70.0f + i * 3, 40, 6, Paint::Fill(H(0x9AFF80, 0.08f)));
    p.Polygon({{0, 100}, {0, 78}, {40, 72}, {80, 80}, {120, 74}, {150, 78}, {150, 100}}, Paint::Fill(H(0x101A0E)));
    for (int i = 0; i < 6; ++i) {
        // Six stones 10 wide at a pitch of 26: the last starts at 140 and ends exactly at 150. A
        // different count or pitch needs this sum checked again.
        const float x = 10 + i * 26.0f;
        p.Polygon({{x, 84}, {x, 72}, {x + 3, 68}, {x + 7, 68}, {x + 10, 72}, {x + 10, 84}}, Paint::Fill(H(0x3A4440)).Outline(H(0x101410), 0.5f));
    }
    p.Line({{128, 80}, {126, 50}, {118, 40}}, 2, H(0x080C08));
    p.Line({{126, 56}, {136, 44}}, 1.4f, H(0x080C08));
    p.Rect(0, 88, 150, 12, Paint::Vertical(H(0x7AE060, 0.18f), H(0x0A140A)));
    return p;
}

// The position in the array becomes the symbol's number in its name, from "/symbol0" to
// "/symbol11". Reordering an array therefore changes which picture each number shows.
void AddSymbols(platform::PictureLibrary& lib, const std::string& lower, const std::array<Picture, 12>& symbols) {
    for (size_t i = 0; i < symbols.size(); ++i) lib.Add(lower + "/symbol" + std::to_string(i), symbols[i]);
}

// Every theme's array keeps the same layout: nine ordinary symbols at 0 to 8, the wild at 9, the
// scatter at 10 and the bonus at 11. A list that is too short still compiles and leaves default
// pictures at the end, so keep the count at twelve when editing.
std::array<Picture, 12> CasinoSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    return {K::GlyphSymbol(H(0x1E7A3A), r, "♣", H(0xFFFFFF), H(0xC8F0D0)),
            K::GlyphSymbol(H(0x1E4AA8), r, "♦", H(0xFF8A8A), H(0xE0102A)),
            K::GlyphSymbol(H(0x8A1A3A), r, "♥", H(0xFF8A8A), H(0xE0102A)),
            K::GlyphSymbol(H(0x4A2A8A), r, "♠", H(0xFFFFFF), H(0xB8B8D0)),
            K::MotifSymbol(H(0x0E5A5A), r, M::Chip(H(0x1A9A5A))),
            K::GlyphSymbol(H(0x5A0A2A), r, "♛", H(0xFFF0A0), H(0xE0A000)),
            K::MotifSymbol(H(0x1A4A2A), r, M::MoneyBag()),
            K::MotifSymbol(H(0x1A1A22), r, M::Bar(1, H(0xC0102A))),
            K::MotifSymbol(H(0xFFD24A), r, M::Seven(H(0xFF6A6A), H(0xB0001A))),
            K::Wild(H(0x2A0A12), r, H(0xFFB000)),
            K::Ribboned(H(0x140A40), r, M::StarBadge(H(0xFFD040)), "SCATTER", H(0x2A6AE0)),
            K::Ribboned(H(0x0A3A1A), r, M::Chest(true, true), "BONUS", H(0xC0102A))};
}

// The pumpkin here has no face; the witch theme asks the same motif for the carved one.
std::array<Picture, 12> FarmSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    return {K::MotifSymbol(H(0x8AC8E8), r, M::Egg()),
            K::MotifSymbol(H(0x5A3A1E), r, M::Carrot()),
            K::MotifSymbol(H(0xE8F4C0), r, M::Apple()),
            K::MotifSymbol(H(0x2E7A2A), r, M::Corn()),
            K::MotifSymbol(H(0x3A5A8A), r, M::Pumpkin(false)),
            K::GlyphSymbol(H(0xE070B0), r, "✿", H(0xFFFFFF), H(0xFFD0F0)),
            K::GlyphSymbol(H(0x1A5A2A), r, "☘", H(0xB0FF90), H(0x30B030)),
            K::GlyphSymbol(H(0x2A8AE0), r, "☀", H(0xFFF6A0), H(0xFFA000)),
            K::MotifSymbol(H(0xA8E070), r, M::Barn()),
            K::Wild(H(0x6A4A1A), r, H(0xFFD040)),
            K::Ribboned(H(0x2A6A2A), r, M::Horseshoe(), "SCATTER", H(0x8A3A10)),
            K::Ribboned(H(0x6A1A1A), r, M::Glyph("★", H(0xFFF0A0), H(0xE0A000)), "BONUS", H(0x2A6AE0))};
}

// Lapis and sand are named because they tie the set together: lapis backs one glyph and the wild
// and also colours the scatter's ribbon.
std::array<Picture, 12> EgyptSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    const Color lapis = H(0x1A3A90), sand = H(0xE0B060);
    // A glyph is passed as a string because it can be longer than one char: "10" has two
    // characters, and signs such as the ankh take several bytes in UTF-8.
    return {K::GlyphSymbol(H(0x2A6A8A), r, "10", H(0xFFFFFF), H(0x9AE0FF)),
            K::GlyphSymbol(H(0x6A2A8A), r, "J", H(0xFFFFFF), H(0xE0B0FF)),
            K::GlyphSymbol(H(0x1A7A4A), r, "Q", H(0xFFFFFF), H(0xA0FFC0)),
            K::GlyphSymbol(H(0xA02A2A), r, "K", H(0xFFFFFF), H(0xFFB0A0)),
            K::GlyphSymbol(H(0x2A2A6A), r, "A", H(0xFFF0A0), H(0xFFB000)),
            K::GlyphSymbol(lapis, r, "☥", H(0xFFF0A0), H(0xE0A000)),
            K::GlyphSymbol(H(0x7A4A1A), r, "⚱", H(0x90F0FF), H(0x1A8AB0)),
            K::MotifSymbol(sand, r, M::Eye()),
            K::MotifSymbol(H(0x2A4AA0), r, M::Pyramid()),
            K::Wild(lapis, r, H(0xFFC040)),
            K::Ribboned(H(0x3A2A10), r, M::Scarab(), "SCATTER", lapis),
            K::Ribboned(H(0x5A1A40), r, M::SunDisk(), "BONUS", H(0xC07010))};
}

std::array<Picture, 12> RetroSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    return {K::MotifSymbol(H(0x2A0A4A), r, M::Cherry()),
            K::MotifSymbol(H(0x0A2A5A), r, M::Lemon()),
            K::MotifSymbol(H(0x0A4A4A), r, M::Orange()),
            K::MotifSymbol(H(0x4A5A0A), r, M::Plum()),
            K::MotifSymbol(H(0x5A3A0A), r, M::Grapes()),
            K::MotifSymbol(H(0x3A0A2A), r, M::Watermelon()),
            K::MotifSymbol(H(0x1A1A6A), r, M::Bell()),
            K::MotifSymbol(H(0x0A0A14), r, M::Bar(2, H(0x2A9AE0))),
            K::MotifSymbol(H(0x0A0A14), r, M::Seven(H(0x7AF0FF), H(0x0A60E0))),
            K::Wild(H(0x3A0A5A), r, H(0xFF40C0)),
            K::Ribboned(H(0x0A1A3A), r, M::Vinyl(), "SCATTER", H(0xE020A0)),
            K::Ribboned(H(0x3A1A0A), r, M::Glyph("♫", H(0xFFFFFF), H(0x7AF0FF)), "BONUS", H(0x20A0E0))};
}

// The gem motif appears twice, at 5 and as the bonus at 11. Only its colour, the tile and the
// ribbon tell the two apart, so keep the colours far from each other.
std::array<Picture, 12> VegasSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    return {K::MotifSymbol(H(0x1A4A8A), r, M::Die()),
            K::MotifSymbol(H(0x2A0A3A), r, M::Cocktail()),
            K::GlyphSymbol(H(0x0E5A2A), r, "$", H(0xC8FFB0), H(0x30B030)),
            K::MotifSymbol(H(0x3A1A5A), r, M::Card("A", "♠", H(0x101018))),
            K::MotifSymbol(H(0x5A2A0A), r, M::Card("K", "♥", H(0xD0102A))),
            K::MotifSymbol(H(0x0A2A4A), r, M::Gem(H(0x40E0FF))),
            K::GlyphSymbol(H(0x6A0A2A), r, "✪", H(0xFFF0A0), H(0xFF3A8A)),
            K::MotifSymbol(H(0x101018), r, M::Bar(3, H(0x8A2AE0))),
            K::MotifSymbol(H(0x2A0A3A), r, M::Marquee()),
            K::Wild(H(0x1A0A2A), r, H(0xFF3A8A)),
            K::Ribboned(H(0x2A0A3A), r, M::Roulette(), "SCATTER", H(0x8A2AE0)),
            K::Ribboned(H(0x0A2A2A), r, M::Gem(H(0xFF3A6A)), "BONUS", H(0xE0A010))};
}

std::array<Picture, 12> WitchSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    return {K::GlyphSymbol(H(0x1A2A5A), r, "☾", H(0xFFFBD0), H(0xE8C860)),
            K::GlyphSymbol(H(0x2A5A3A), r, "⚗", H(0xD0FFB0), H(0x50C040)),
            K::MotifSymbol(H(0x6A4AA0), r, M::Bat()),
            K::MotifSymbol(H(0xC0A0E0), r, M::Hat()),
            K::MotifSymbol(H(0x3A6A2A), r, M::Cauldron()),
            K::MotifSymbol(H(0x2A1A40), r, M::Pumpkin(true)),
            K::MotifSymbol(H(0x1A0A30), r, M::CrystalBall()),
            K::MotifSymbol(H(0xE08A30), r, M::Cat()),
            K::MotifSymbol(H(0x4A0A2A), r, M::Spellbook()),
            K::Wild(H(0x2A0A40), r, H(0x9AFF50)),
            K::Ribboned(H(0x140A28), r, M::Broom(), "SCATTER", H(0x40A030)),
            K::Ribboned(H(0x3A1A0A), r, M::Glyph("✦", H(0xFFF0A0), H(0xFF9000)), "BONUS", H(0x8A2AE0))};
}

std::array<Picture, 12> ZombieSymbols(const ThemeLook& l) {
    const Color r = l.rim;
    return {K::GlyphSymbol(H(0x2A3A1A), r, "☣", H(0xE0FF60), H(0x7AB010)),
            K::GlyphSymbol(H(0x3A3A10), r, "☢", H(0xFFF060), H(0xE0A000)),
            K::GlyphSymbol(H(0x3A2A1A), r, "⚰", H(0xC89060), H(0x6A3A10)),
            K::MotifSymbol(H(0x4A1010), r, M::Skull()),
            K::MotifSymbol(H(0x5A7A4A), r, M::Tombstone()),
            K::MotifSymbol(H(0x1A3A3A), r, M::Brain()),
            K::MotifSymbol(H(0x3A1A3A), r, M::Bone()),
            K::MotifSymbol(H(0x202A30), r, M::Syringe()),
            K::MotifSymbol(H(0x3A1A5A), r, M::ZombieHead()),
            K::Wild(H(0x142A0A), r, H(0x9AFF30)),
            K::Ribboned(H(0x101A10), r, M::Glyph("✝", H(0xFFFFFF), H(0xB0C0B0)), "SCATTER", H(0x6A1A1A)),
            K::Ribboned(H(0x2A0A0A), r, M::Glyph("⚡", H(0xFFF060), H(0xE08000)), "BONUS", H(0x3A7A10))};
}


// The HUD's bars (150 x 25 over the reels, 150 x 30 under them): the machine's
// colours, a faint texture of its own, and a trim along the edge that meets the
// reels. The top bar is free of texts in the band above its trim, so it carries
// the machine's ornament there; under the reels the texts start just below the trim.
Picture HudBar(game::Themes theme, const ThemeLook& l, float w, float h, bool topBar) {
    Picture p(w, h);
    // The gradient is flipped between the bars so that barTop always lies on the side of the reels
    // and barBottom on the outer side.
    p.Rect(0, 0, w, h, Paint::Vertical(topBar ? l.barBottom : l.barTop, topBar ? l.barTop : l.barBottom));
    // With h = 25 the top bar's trim fills 23.4 to 25 and its ornament band starts at 13.5. For
    // the lower bar both values are 0, and bandY is read only where topBar is true.
    const float trimY = topBar ? h - 1.6f : 0;      // the trim, against the reels
    const float bandY = topBar ? h - 11.5f : 0;      // the ornament's band (top bar only)
    const Color faint = ArtKit::Alpha(l.trim, 0.08f);
    // A theme without a case here would still get the gradient and the trim, just no texture.
    switch (theme) {
        case game::Themes::Casino:
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 15; ++i) {
                    const float x = 5 + i * 10.0f + (r % 2) * 5, y = 4 + r * 9.0f;
                    p.Polygon({{x, y - 3.5f}, {x + 2.6f, y}, {x, y + 3.5f}, {x - 2.6f, y}}, Paint::Fill(faint));
                }
            // The studs sit at y 21.5 with a radius of 1.6, so they end at 23.1, just clear of the
            // trim at 23.4.
            if (topBar)
                for (int i = 0; i < 30; ++i)
                    p.Polygon(ArtKit::Regular(2.5f + i * 5.0f, bandY + 8, 1.6f, 4), Paint::Fill(ArtKit::Alpha(l.trim, 0.5f)));
            break;
        case game::Themes::Farm:
            for (int i = 0; i <= 10; ++i) p.Rect(i * 15.0f - 0.4f, 0, 0.8f, h, Paint::Fill(H(0x2A1408, 0.5f)));
            // Short grain marks, kept at least 6 units from the upper and lower edges. The divisor
            // h - 12 must not become zero, since std::fmod would then return NaN; the two bars
            // give 13 and 18.
            for (int i = 0; i < 14; ++i)
                p.Rect(std::fmod(i * 23.0f, w), 6.0f + std::fmod(i * 7.0f, h - 12), 6, 0.4f, Paint::Fill(H(0x2A1408, 0.25f)));
            // The nails keep 4 units from the edge that meets the reels, on either bar, and sit
            // just right of each plank seam.
            for (int i = 0; i < 10; ++i) p.Circle(i * 15.0f + 2.5f, topBar ? h - 4 : 4, 0.7f, Paint::Fill(H(0xD8D0C0)));
            break;
        case game::Themes::Egypt:
            for (int i = 0; i <= 30; ++i) p.Rect(i * 5.0f, 0, 0.3f, h, Paint::Fill(ArtKit::Alpha(l.trim, 0.05f)));  // sandstone courses
            if (topBar) {
                p.Rect(0, bandY + 4.5f, w, 0.6f, Paint::Fill(ArtKit::Alpha(l.trim, 0.7f)));
                for (int i = 0; i < 30; ++i) {
                    const float x = i * 5.0f;
                    p.Polygon({{x, trimY}, {x + 2.5f, trimY - 4}, {x + 5, trimY}}, Paint::Fill(ArtKit::Alpha(l.trim, 0.55f)));
                    // Every third tooth, starting with the second, carries a disc: i = 1, 4, ...
                    // 28 gives ten of them, 15 apart. They end at y 17.1, above the thin line at
                    // 18.
                    if (i % 3 == 1) p.Circle(x + 2.5f, bandY + 2.5f, 1.1f, Paint::Fill(ArtKit::Alpha(l.accent, 0.8f)));
                }
            }
            break;
        case game::Themes::Retro:
            for (int i = 0; i <= 30; ++i) p.Rect(i * 5.0f, 0, 0.25f, h, Paint::Fill(H(0xFF40C0, 0.07f)));
            if (topBar)
                for (int i = 0; i < 3; ++i)
                    p.Rect(0, trimY - 3.0f - i * 2.6f, w, 0.6f, Paint::Fill(i % 2 ? H(0xFF40C0, 0.75f) : ArtKit::Alpha(l.trim, 0.75f)));
            break;
        case game::Themes::Vegas:
            if (topBar)
                for (int i = 0; i < 30; ++i) {
                    const float x = 2.5f + i * 5.0f;
                    p.Polygon({{x - 2, bandY + 3}, {x + 2, bandY + 3}, {x, bandY + 7}}, Paint::Fill(H(0xFF3A8A, 0.35f)));
                }
            break;
        case game::Themes::Witch:
            for (int r = 0; r < 3; ++r)
                for (int i = 0; i < 9; ++i) {
                    // The three rows spread with the bar's height: for h = 25 they lie at 4, 12.5
                    // and 21, for h = 30 at 4, 15 and 26. Because h is a float, the division by 2
                    // keeps the half.
                    const float x = 8 + i * 17.0f + (r % 2) * 8, y = 4 + r * (h - 8) / 2;
                    p.Polygon(ArtKit::Star(x, y, 0.9f, 0.35f, 4), Paint::Fill(H(0xFFFFFF, 0.25f)));
                }
            if (topBar)
                for (int i = 0; i < 12; ++i) {
                    const float x = 6 + i * 12.5f;
                    p.Circle(x, bandY + 6, 1.8f, Paint::Fill(ArtKit::Alpha(l.trim, 0.7f)));
                    // The cutting disc uses barTop because the bar's gradient is near that colour
                    // at this height; another tone would show up as a dark or light spot.
                    p.Circle(x + 0.9f, bandY + 5.4f, 1.6f, Paint::Fill(l.barTop));  // a crescent
                    p.Polygon(ArtKit::Star(x + 6, bandY + 4, 1.3f, 0.5f, 4), Paint::Fill(H(0xFFFFFF, 0.6f)));
                }
            break;
        case game::Themes::Zombie:
            for (int i = 0; i < 16; ++i) {
                // Slime pooled on the trim (top bar) or dripping off it (under the reels).
                const float x = 4 + i * 9.3f + std::fmod(i * 5.0f, 3), len = 0.6f + std::fmod(i * 7.3f, 1.2f);
                // The remainders vary the spacing by 0 to 2 units and the length between 0.6 and
                // 1.8. For i = 1 this gives x = 15.3 and a length of about 0.7.
                const Paint slime = Paint::Fill(ArtKit::Alpha(l.trim, 0.6f));
                if (topBar) {
                    // The pool is centred on the trim's upper edge, and the trim painted later
                    // covers part of it, so only the bulge above stays fully visible.
                    p.Ellipse(x, trimY, 3.0f + len, 1.2f + len, slime);
                } else {
                    // The drip starts at 1.2, inside the 1.6 high trim, so the later trim hides
                    // where it begins. The circle rounds off its lower end.
                    p.Rect(x - 0.6f, 1.2f, 1.2f, len, slime, 0.6f);
                    p.Circle(x, 1.2f + len, 0.9f, slime);
                }
            }
            break;
    }
    // Painted after the switch so that it covers whatever the textures leave along this edge. The
    // light to dark gradient makes it look like a raised rod.
    p.Rect(0, trimY, w, 1.6f, Paint::Vertical(ArtKit::Shade(l.trim, 0.4f), ArtKit::Shade(l.trim, -0.45f)));
    // The bulbs sit on the middle of the trim and so must follow it. Both bars get them, which
    // makes them the lower Vegas bar's only ornament.
    if (theme == game::Themes::Vegas)
        for (int i = 0; i < 38; ++i)
            p.Circle(2 + i * 4.0f, trimY + 0.8f, 1.0f, Paint::Radial(H(0xFFFFFF), i % 2 ? H(0xFFB000, 0.5f) : H(0xFF3A8A, 0.5f)));
    return p;
}

/// The HUD skin of a machine: "<theme>/hud/..." (see data/pictures.md).
void AddHudSkin(platform::PictureLibrary& lib, const std::string& lower, game::Themes theme, const ThemeLook& l) {
    const std::string hud = lower + "/hud/";
    // Both bars are as wide as the backdrop. HudBar's fixed loop counts, such as 30 steps of 5,
    // are laid out for this width, so a wider bar would leave its right end bare.
    lib.Add(hud + "top_bar", HudBar(theme, l, 150, 25, true));
    lib.Add(hud + "bottom_bar", HudBar(theme, l, 150, 30, false));
    K::AddButton(lib, hud + "spin_button", 28, 12, l.spin, l.trim);
    K::AddButton(lib, hud + "max_lines_button", 16, 9, l.maxLines, l.trim);
    // Plus and minus share size and colours so that they read as a pair; a change to one belongs
    // in the other too.
    K::AddButton(lib, hud + "plus_button", 16, 9, l.button, l.trim);
    K::AddButton(lib, hud + "minus_button", 16, 9, l.button, l.trim);
    K::AddButton(lib, hud + "pay_table_button", 14, 8, l.pays, l.trim);
    K::AddButton(lib, hud + "back_button", 14, 8, l.back, l.trim);
    lib.Add(hud + "rank_bar_frame", K::Panel(19, 2.6f, K::Shade(l.barBottom, -0.4f), l.barTop, l.trim, 1.2f));
}

}  // namespace

// Runs once per theme and adds everything under that theme's prefix: a name of "Casino" would lead
// to "casino/backdrop". A theme value with no case in the switch would still register its names,
// but with default pictures for the backdrop and all twelve symbols, so a new theme needs a case
// here as well as in HudBar.
void AddThemeArt(platform::PictureLibrary& lib, game::Themes theme) {
    std::string lower(game::ThemeName(theme));
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which a
    // plain char can hold.
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const ThemeLook& look = ThemeLook::Of(theme);
    Picture backdrop;
    std::array<Picture, 12> symbols;
    switch (theme) {
        case game::Themes::Casino:
            backdrop = CasinoBackdrop();
            symbols = CasinoSymbols(look);
            break;
        case game::Themes::Farm:
            backdrop = FarmBackdrop();
            symbols = FarmSymbols(look);
            break;
        case game::Themes::Egypt:
            backdrop = EgyptBackdrop();
            symbols = EgyptSymbols(look);
            break;
        case game::Themes::Retro:
            backdrop = RetroBackdrop();
            symbols = RetroSymbols(look);
            break;
        case game::Themes::Vegas:
            backdrop = VegasBackdrop();
            symbols = VegasSymbols(look);
            break;
        case game::Themes::Witch:
            backdrop = WitchBackdrop();
            symbols = WitchSymbols(look);
            break;
        case game::Themes::Zombie:
            backdrop = ZombieBackdrop();
            symbols = ZombieSymbols(look);
            break;
    }
    AddSymbols(lib, lower, symbols);
    lib.Add(lower + "/backdrop", backdrop);
    lib.Add(lower + "/reel_frame", K::ReelFrame(128, 48, 4, 1.5f, look.frameOuter, look.frameInner, look.accent));
    // At 135 by 88 the panel is smaller than the 150 by 100 backdrop; centred on it, a margin of
    // 7.5 at the sides and 6 above and below would stay visible.
    lib.Add(lower + "/paytable_backing", K::Panel(135, 88, look.panelTop, look.panelBottom, look.frameOuter, 5));
    AddHudSkin(lib, lower, theme, look);
}

}  // namespace scenes
