/*
 * Paints simplified country flags and registers them as "_Flags/" plus the lower-case country
 * code, with a neutral globe as "_Flags/default". Flags() holds a table from code to drawing
 * function; AddFlagArt runs each function on a fresh canvas, and FlagCountries lists the same
 * table's codes, so a new flag needs only a new table entry. The functions paint in layers from
 * the ground up, mostly starting with Bands or Columns, and a later shape covers an earlier one.
 */
#include "scenes/art/flag_art.h"

#include <functional>
#include <map>

#include "scenes/art/art_kit.h"

namespace scenes {

using platform::Color;
using platform::Paint;
using platform::Picture;
using K = ArtKit;

namespace {

// The canvas shared by all flags. Many shapes below use plain numbers measured against 60 x 40,
// with (30, 20) as the centre, so changing W or H alone would put them out of place.
constexpr float W = 60, H = 40;
Color C(uint32_t rgb) { return K::Hex(rgb); }
const Color kWhite = C(0xFFFFFF), kBlack = C(0x000000), kYellow = C(0xFCD116);

/// Horizontal bands, top first, with relative heights (all 1 when `weights` is empty).
void Bands(Picture& p, std::vector<Color> colors, std::vector<float> weights = {}) {
    // When weights are given there must be at least one per colour, because the loop indexes both
    // lists by the colour's position. Their sum must not be zero.
    if (weights.empty()) weights.assign(colors.size(), 1);
    float total = 0;
    for (float w : weights) total += w;
    float y = 0;
    for (size_t i = 0; i < colors.size(); ++i) {
        const float h = H * weights[i] / total;
        // The extra 0.3 makes a band reach under the next one, so no thin gap shows between them.
        // y advances by the exact height, so the overlap does not add up. Weights 6, 1, 6, 1, 6
        // give heights of 12, 2, 12, 2 and 12.
        p.Rect(0, y, W, h + 0.3f, Paint::Fill(colors[i]));
        y += h;
    }
}

/// Vertical bands, hoist first, with relative widths.
void Columns(Picture& p, std::vector<Color> colors, std::vector<float> weights = {}) {
    if (weights.empty()) weights.assign(colors.size(), 1);
    float total = 0;
    for (float w : weights) total += w;
    float x = 0;
    for (size_t i = 0; i < colors.size(); ++i) {
        const float w = W * weights[i] / total;
        // Same overlap as in Bands, but along x. Weights 1 and 3 give columns of 15 and 45.
        p.Rect(x, 0, w + 0.3f, H, Paint::Fill(colors[i]));
        x += w;
    }
}

void Star(Picture& p, float cx, float cy, float r, Color c, float turn = 0) {
    p.Polygon(K::Star(cx, cy, r, r * 0.4f, 5, turn), Paint::Fill(c));
}

/// A crescent opening to the right (`dx` > 0) or left, cut from a disc by one of `ground`.
void Crescent(Picture& p, float cx, float cy, float r, float dx, Color c, Color ground) {
    // Nothing is really cut out: the second disc paints over the first, so `ground` must equal the
    // colour already there, and a star inside the opening has to be drawn afterwards. With r = 10
    // and dx = 2.8 the second disc has a radius of 8.2, which leaves 4.6 units at the thickest
    // point.
    p.Circle(cx, cy, r, Paint::Fill(c));
    p.Circle(cx + dx, cy, r * 0.82f, Paint::Fill(ground));
}

/// A triangle at the hoist reaching `depth` into the flag.
void HoistTriangle(Picture& p, float depth, Color c) { p.Polygon({{0, 0}, {depth, H / 2}, {0, H}}, Paint::Fill(c)); }

/// A band from the lower hoist corner to the upper fly corner.
void Diagonal(Picture& p, float width, Color c) {
    // `width` is measured along the flag's edges from the two corners, not across the band. A
    // width of 16 therefore gives a band about 21.7 units thick.
    p.Polygon({{0, H}, {0, H - width}, {W - width, 0}, {W, 0}, {W, width}, {width, H}}, Paint::Fill(c));
}

using Draw = std::function<void(Picture&)>;

const std::map<std::string, Draw>& Flags() {
    // Built once, on the first call, and shared by later calls. The map sorts by code, so loops
    // see AF first whatever the order here, and a code entered twice would still yield one flag.
    static const std::map<std::string, Draw> flags = {
        {"IN", [](Picture& p) {
             Bands(p, {C(0xFF9933), kWhite, C(0x138808)});
             p.Circle(30, 20, 5.5f, Paint::Stroke(C(0x000080), 1.2f));
             p.Circle(30, 20, 1.2f, Paint::Fill(C(0x000080)));
         }},
        {"CN", [](Picture& p) {
             Bands(p, {C(0xDE2910)});
             Star(p, 10, 10, 6, C(0xFFDE00));
             for (auto [x, y] : {std::pair{20.0f, 4.0f}, {24.0f, 8.0f}, {24.0f, 13.0f}, {20.0f, 17.0f}})
                 Star(p, x, y, 2, C(0xFFDE00), 20);
         }},
        {"US", [](Picture& p) {
             // Even stripes are red, so with 13 stripes both the top and the bottom one are red. H
             // is a float, so H * i / 13 keeps its fraction.
             for (int i = 0; i < 13; ++i)
                 p.Rect(0, H * i / 13, W, H / 13 + 0.3f, Paint::Fill(i % 2 ? kWhite : C(0xB22234)));
             // Seven stripes deep, about 21.5 units, so its lower edge meets a stripe border. It
             // must follow the stripes it covers.
             p.Rect(0, 0, 24, H * 7 / 13, Paint::Fill(C(0x3C3B6E)));
             // Four rows of five dots stand in for the stars, which would be too small to read at
             // this size.
             for (int r = 0; r < 4; ++r)
                 for (int c = 0; c < 5; ++c) p.Circle(3 + c * 4.5f, 2.8f + r * 5.2f, 0.9f, Paint::Fill(kWhite));
         }},
        {"ID", [](Picture& p) { Bands(p, {C(0xCE1126), kWhite}); }},
        {"PK", [](Picture& p) {
             Columns(p, {kWhite, C(0x01411C)}, {1, 3});
             // The opening faces left because dx is negative. The ground is the green of the wide
             // column, where the whole crescent lies.
             Crescent(p, 36, 21, 10, -3.5f, kWhite, C(0x01411C));
             Star(p, 41, 15, 3.5f, kWhite, 15);
         }},
        {"NG", [](Picture& p) { Columns(p, {C(0x008751), kWhite, C(0x008751)}); }},
        {"BR", [](Picture& p) {
             Bands(p, {C(0x009C3B)});
             p.Polygon({{30, 4}, {56, 20}, {30, 36}, {4, 20}}, Paint::Fill(C(0xFFDF00)));
             p.Circle(30, 20, 9, Paint::Fill(C(0x002776)));
             p.Line({{21.5f, 18}, {30, 17.5f}, {38.5f, 21.5f}}, 1.5f, kWhite);
         }},
        {"BD", [](Picture& p) {
             Bands(p, {C(0x006A4E)});
             p.Circle(27, 20, 11, Paint::Fill(C(0xF42A41)));
         }},
        {"RU", [](Picture& p) { Bands(p, {kWhite, C(0x0039A6), C(0xD52B1E)}); }},
        {"ET", [](Picture& p) {
             Bands(p, {C(0x078930), C(0xFCDD09), C(0xDA121A)});
             p.Circle(30, 20, 9, Paint::Fill(C(0x0F47AF)));
             p.Polygon(K::Star(30, 20.5f, 7, 2.8f, 5), Paint::Stroke(C(0xFCDD09), 1.2f));
         }},
        {"MX", [](Picture& p) {
             Columns(p, {C(0x006847), kWhite, C(0xCE1126)});
             p.Ellipse(30, 20, 5, 5.5f, Paint::Fill(C(0x8C5A2B)));
             p.Ellipse(30, 24, 6, 2, Paint::Fill(C(0x4C8C2B)));
         }},
        {"JP", [](Picture& p) {
             Bands(p, {kWhite});
             p.Circle(30, 20, 12, Paint::Fill(C(0xBC002D)));
         }},
        {"EG", [](Picture& p) {
             Bands(p, {C(0xCE1126), kWhite, kBlack});
             p.Polygon({{30, 14.5f}, {34, 17}, {33, 25}, {27, 25}, {26, 17}}, Paint::Fill(C(0xC09300)));
         }},
        {"PH", [](Picture& p) {
             Bands(p, {C(0x0038A8), C(0xCE1126)});
             // 34.6 is 40 times half the square root of 3, which makes the triangle equilateral
             // with the hoist as one side.
             p.Polygon({{0, 0}, {34.6f, 20}, {0, 40}}, Paint::Fill(kWhite));
             p.Polygon(K::Star(12, 20, 6, 3, 8), Paint::Fill(C(0xFCD116)));
             for (auto [x, y] : {std::pair{4.0f, 5.0f}, {4.0f, 35.0f}, {29.0f, 20.0f}}) Star(p, x, y, 2, C(0xFCD116));
         }},
        {"CD", [](Picture& p) {
             Bands(p, {C(0x007FFF)});
             // The narrower red band on top of the yellow one leaves a yellow rim on both sides.
             Diagonal(p, 16, kYellow);
             Diagonal(p, 11, C(0xCE1021));
             Star(p, 11, 9, 6, kYellow);
         }},
        {"VN", [](Picture& p) {
             Bands(p, {C(0xDA251D)});
             Star(p, 30, 21, 12, C(0xFFFF00));
         }},
        {"IR", [](Picture& p) {
             Bands(p, {C(0x239F40), kWhite, C(0xDA0000)});
             p.Circle(30, 20, 4, Paint::Stroke(C(0xDA0000), 1.5f));
             p.Rect(29.3f, 15, 1.4f, 10, Paint::Fill(C(0xDA0000)));
         }},
        {"TR", [](Picture& p) {
             Bands(p, {C(0xE30A17)});
             Crescent(p, 22, 20, 10, 2.8f, kWhite, C(0xE30A17));
             // Has to follow the crescent: the red disc reaches x = 33 and would cover the star's
             // left tip at about 30.
             Star(p, 34, 20, 4.2f, kWhite, -18);
         }},
        {"DE", [](Picture& p) { Bands(p, {kBlack, C(0xDD0000), C(0xFFCE00)}); }},
        {"TH", [](Picture& p) { Bands(p, {C(0xA51931), kWhite, C(0x2D2A4A), kWhite, C(0xA51931)}, {1, 1, 2, 1, 1}); }},
        {"GB", [](Picture& p) {
             Bands(p, {C(0x012169)});
             // The order matters: both white diagonals, then both red ones, then the white cross
             // and the red cross over them. Drawing one diagonal completely before the other would
             // let the second white line cut through the first red one. The red cross is 7 wide
             // inside 12 of white, leaving 2.5 on each side.
             p.Line({{0, 0}, {W, H}}, 8, kWhite);
             p.Line({{0, H}, {W, 0}}, 8, kWhite);
             p.Line({{0, 0}, {W, H}}, 2.6f, C(0xC8102E));
             p.Line({{0, H}, {W, 0}}, 2.6f, C(0xC8102E));
             p.Rect(0, 14, W, 12, Paint::Fill(kWhite));
             p.Rect(24, 0, 12, H, Paint::Fill(kWhite));
             p.Rect(0, 16.5f, W, 7, Paint::Fill(C(0xC8102E)));
             p.Rect(26.5f, 0, 7, H, Paint::Fill(C(0xC8102E)));
         }},
        {"TZ", [](Picture& p) {
             // Two triangles split the field along the rising diagonal, and the bands drawn next
             // cover the seam.
             p.Polygon({{0, 0}, {W, 0}, {0, H}}, Paint::Fill(C(0x1EB53A)));
             p.Polygon({{W, 0}, {W, H}, {0, H}}, Paint::Fill(C(0x00A3DD)));
             Diagonal(p, 16, kYellow);
             Diagonal(p, 12, kBlack);
         }},
        {"FR", [](Picture& p) { Columns(p, {C(0x0055A4), kWhite, C(0xEF4135)}); }},
        {"ZA", [](Picture& p) {
             Bands(p, {C(0xDE3831), C(0x002395)});
             // Nested shapes, largest first, so that each leaves a rim of the one below. Along the
             // arm white spans 14 to 26 and green 16.5 to 23.5, which leaves 2.5 units of white
             // above and below.
             p.Polygon({{0, 0}, {8, 0}, {26, 14}, {W, 14}, {W, 26}, {26, 26}, {8, H}, {0, H}}, Paint::Fill(kWhite));
             p.Polygon({{0, 3}, {3, 0}, {24, 16.5f}, {W, 16.5f}, {W, 23.5f}, {24, 23.5f}, {3, H}, {0, 37}},
                       Paint::Fill(C(0x007A4D)));
             p.Polygon({{0, 8}, {15, 20}, {0, 32}}, Paint::Fill(C(0xFFB612)));
             p.Polygon({{0, 11}, {11, 20}, {0, 29}}, Paint::Fill(kBlack));
         }},
        {"IT", [](Picture& p) { Columns(p, {C(0x009246), kWhite, C(0xCE2B37)}); }},
        {"KE", [](Picture& p) {
             Bands(p, {kBlack, kWhite, C(0xBB0000), kWhite, C(0x006600)}, {6, 1, 6, 1, 6});
             p.Ellipse(30, 20, 5, 11, Paint::Fill(C(0xBB0000)).Outline(kBlack, 1.5f));
         }},
        {"MM", [](Picture& p) {
             Bands(p, {C(0xFECB00), C(0x34B233), C(0xEA2839)});
             Star(p, 30, 22, 13, kWhite);
         }},
        {"CO", [](Picture& p) { Bands(p, {C(0xFCD116), C(0x003893), C(0xCE1126)}, {2, 1, 1}); }},
        {"KR", [](Picture& p) {
             Bands(p, {kWhite});
             p.Circle(30, 20, 9, Paint::Fill(C(0x0047A0)));
             // Only the upper, red part is a polygon; the blue is the full disc showing below it.
             // The lower points dip and rise to suggest the curved border.
             p.Polygon({{21, 20}, {23, 14}, {30, 11}, {37, 14}, {39, 20}, {34, 21}, {30, 20}, {26, 19}},
                       Paint::Fill(C(0xCD2E3A)));
             for (auto [x, y] : {std::pair{9.0f, 8.0f}, {51.0f, 8.0f}, {9.0f, 32.0f}, {51.0f, 32.0f}})
                 p.Rect(x - 4, y - 3, 8, 6, Paint::Fill(kBlack));
         }},
        {"SD", [](Picture& p) {
             Bands(p, {C(0xD21034), kWhite, kBlack});
             HoistTriangle(p, 20, C(0x007229));
         }},
        {"UG", [](Picture& p) {
             Bands(p, {kBlack, C(0xFCDC04), C(0xD90000), kBlack, C(0xFCDC04), C(0xD90000)});
             p.Circle(30, 20, 7.5f, Paint::Fill(kWhite));
             p.Ellipse(30, 20, 2.5f, 4, Paint::Fill(C(0x8C8C8C)));
         }},
        {"ES", [](Picture& p) {
             Bands(p, {C(0xAA151B), C(0xF1BF00), C(0xAA151B)}, {1, 2, 1});
             p.Rect(15, 14, 6, 10, Paint::Fill(C(0xAA151B)).Outline(C(0xAD8A00), 1), 1.5f);
         }},
        {"DZ", [](Picture& p) {
             Columns(p, {C(0x006633), kWhite});
             Crescent(p, 30, 20, 10, 3, C(0xD21034), kWhite);
             Star(p, 34, 20, 4, C(0xD21034), -18);
         }},
        {"IQ", [](Picture& p) {
             Bands(p, {C(0xCE1126), kWhite, kBlack});
             // The stars are text glyphs, not polygons. Taking 3 from x centres each 6 unit box on
             // 19, 30 and 41, which is symmetrical about the middle.
             for (float x : {19.0f, 30.0f, 41.0f}) p.Text("★", x - 3, 16, 6, 8, Paint::Fill(C(0x007A3D)));
         }},
        {"AR", [](Picture& p) {
             Bands(p, {C(0x74ACDF), kWhite, C(0x74ACDF)});
             p.Polygon(K::Star(30, 20, 6, 3.5f, 16), Paint::Fill(C(0xF6B40E)));
             p.Circle(30, 20, 2.8f, Paint::Fill(C(0xF6B40E)).Outline(C(0x85340A), 0.6f));
         }},
        {"AF", [](Picture& p) {
             Columns(p, {kBlack, C(0xD32011), C(0x007A36)});
             p.Circle(30, 20, 7, Paint::Stroke(kWhite, 1.5f));
             p.Rect(27, 17, 6, 5, Paint::Fill(kWhite));
         }},
        {"YE", [](Picture& p) { Bands(p, {C(0xCE1126), kWhite, kBlack}); }},
        {"CA", [](Picture& p) {
             Columns(p, {C(0xD80621), kWhite, C(0xD80621)}, {1, 2, 1});
             // The leaf is symmetrical about x = 30: (32.5, 12) pairs with (27.5, 12), and (42,
             // 21) with (18, 21). Move points in pairs to keep it so.
             p.Polygon({{30, 7}, {32.5f, 12}, {36, 10.5f}, {35, 18}, {40, 14.5f}, {39.5f, 19.5f}, {42, 21}, {36, 26},
                        {36.5f, 28}, {31, 27}, {31, 33}, {29, 33}, {29, 27}, {23.5f, 28}, {24, 26}, {18, 21},
                        {20.5f, 19.5f}, {20, 14.5f}, {25, 18}, {24, 10.5f}, {27.5f, 12}},
                       Paint::Fill(C(0xD80621)));
         }},
        {"AO", [](Picture& p) {
             Bands(p, {C(0xCC092F), kBlack});
             p.Circle(30, 20, 7, Paint::Stroke(C(0xFFCB00), 2));
             Star(p, 30, 20, 3, C(0xFFCB00));
         }},
        {"UA", [](Picture& p) { Bands(p, {C(0x0057B7), C(0xFFD700)}); }},
        {"MA", [](Picture& p) {
             Bands(p, {C(0xC1272D)});
             p.Polygon(K::Star(30, 21, 10, 4, 5), Paint::Stroke(C(0x006233), 1.8f));
         }},
        {"PL", [](Picture& p) { Bands(p, {kWhite, C(0xDC143C)}); }},
        {"UZ", [](Picture& p) {
             Bands(p, {C(0x0099B5), C(0xCE1126), kWhite, C(0xCE1126), C(0x1EB53A)}, {12, 1, 12, 1, 12});
             // The crescent spans y = 2 to 11 and so stays inside the top band, about 12.6 high.
             // It has to, because the covering disc has that band's colour.
             Crescent(p, 9, 6.5f, 4.5f, 1.8f, kWhite, C(0x0099B5));
             for (int i = 0; i < 3; ++i) p.Circle(17 + i * 4.0f, 6.5f, 0.9f, Paint::Fill(kWhite));
         }},
        {"MY", [](Picture& p) {
             // With 14 stripes the top one is red and the bottom one white. The blue field below
             // is eight stripes deep, about 22.9 units.
             for (int i = 0; i < 14; ++i)
                 p.Rect(0, H * i / 14, W, H / 14 + 0.3f, Paint::Fill(i % 2 ? kWhite : C(0xCC0001)));
             p.Rect(0, 0, 30, H * 8 / 14, Paint::Fill(C(0x010066)));
             Crescent(p, 12, 11.5f, 8, 2.5f, C(0xFFCC00), C(0x010066));
             p.Polygon(K::Star(22, 11.5f, 5, 2.2f, 14), Paint::Fill(C(0xFFCC00)));
         }},
        {"MZ", [](Picture& p) {
             Bands(p, {C(0x007168), kWhite, kBlack, kWhite, C(0xFCE100)}, {6, 1, 6, 1, 6});
             HoistTriangle(p, 24, C(0xD21034));
             Star(p, 8, 20, 5, C(0xFCE100));
         }},
        {"GH", [](Picture& p) {
             Bands(p, {C(0xCE1126), C(0xFCD116), C(0x006B3F)});
             Star(p, 30, 20.5f, 6.5f, kBlack);
         }},
        {"PE", [](Picture& p) { Columns(p, {C(0xD91023), kWhite, C(0xD91023)}); }},
        {"SA", [](Picture& p) {
             Bands(p, {C(0x006C35)});
             p.Line({{14, 16}, {20, 13}, {26, 16}, {32, 13}, {38, 16}, {44, 13}}, 2, kWhite);
             p.Line({{15, 27}, {45, 27}}, 1.8f, kWhite);
             p.Line({{40, 25}, {45, 27}}, 1.8f, kWhite);
         }},
        {"MG", [](Picture& p) {
             Bands(p, {C(0xFC3D32), C(0x007E3A)});
             p.Rect(0, 0, 20, H, Paint::Fill(kWhite));
         }},
        {"CI", [](Picture& p) { Columns(p, {C(0xF77F00), kWhite, C(0x009E60)}); }},
    };
    return flags;
}

/// A neutral flag: a globe on slate blue.
Picture DefaultFlag() {
    Picture p(W, H);
    p.Rect(0, 0, W, H, Paint::Vertical(C(0x5A6E8C), C(0x34425A)));
    p.Circle(30, 20, 12, Paint::Stroke(kWhite, 1.6f));
    p.Ellipse(30, 20, 5, 12, Paint::Stroke(kWhite, 1.2f));
    p.Line({{18, 20}, {42, 20}}, 1.2f, kWhite);
    // At 7 units above and below the centre a circle of radius 12 is about 19.5 wide, so lines
    // from 20 to 40 end on its rim.
    p.Line({{20, 13}, {40, 13}}, 1, kWhite);
    p.Line({{20, 27}, {40, 27}}, 1, kWhite);
    return p;
}

// Shifts each character by the distance between 'A' and 'a' without checking it, so it works only
// for the letters A to Z: "IN" becomes "in", but a digit or a lower-case letter would turn into
// something else. Table codes must therefore be plain capitals.
std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(c - 'A' + 'a');
    return s;
}

}  // namespace

void AddFlagArt(platform::PictureLibrary& library) {
    for (const auto& [code, draw] : Flags()) {
        Picture p(W, H);
        draw(p);
        // Drawn last so that no flag covers it. The thin dark border gives white fields, such as
        // the one in JP, a visible edge.
        p.Rect(0, 0, W, H, Paint::Stroke(K::Hex(0x000000, 0.35f), 1));
        library.Add("_Flags/" + Lower(code), std::move(p));
    }
    // Added outside the loop, so it gets no border and is absent from the list FlagCountries
    // returns.
    library.Add("_Flags/default", DefaultFlag());
}

// Returns the codes in capitals and in alphabetical order. The pictures are registered in lower
// case, so a caller that builds a picture name from a code has to convert it first.
std::vector<std::string> FlagCountries() {
    std::vector<std::string> out;
    for (const auto& [code, draw] : Flags()) out.push_back(code);
    return out;
}

}  // namespace scenes
