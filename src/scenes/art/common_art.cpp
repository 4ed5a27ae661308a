/*
 * Draws the pictures the game's screens share, such as the splash, popups, bonus panels, cards and
 * badges, from shapes, gradients and text, and registers them by name. The helpers each return a
 * finished Picture in its own design units, with y growing downwards, and keep no state between
 * calls. AddCommonArt calls them in turn, draws the shorter pictures inline and puts the results
 * into the library. The names are the library's keys, so whoever asks for a picture must use the
 * same string. Only the wheel depends on the game's data.
 */
#include "scenes/art/common_art.h"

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
using K = ArtKit;
using namespace art;
using M = Motifs;

namespace {

Picture Splash() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x5A1A7A), H(0x0C0418)));
    // Rays start every 360 / 24 = 15 degrees and are 7.5 wide, so gaps match rays. At 120 units
    // they pass the farthest corner, about 97 from (75, 38), so no ray ends inside the picture.
    for (int i = 0; i < 24; ++i) {
        const float a0 = 2 * kPi * i / 24, a1 = a0 + kPi / 24;
        p.Polygon({{75, 38}, {75 + 120 * std::cos(a0), 38 + 120 * std::sin(a0)}, {75 + 120 * std::cos(a1), 38 + 120 * std::sin(a1)}},
                  Paint::Fill(H(0xFFD24A, 0.06f)));
    }
    // The card suits and a seven along the top, clear of the title and the loading bar.
    const char* icons[] = {"♠", "♥", "♦", "♣", "★", "7"};
    for (int i = 0; i < 6; ++i)
        p.Text(icons[i], 8.0f + i * 24, 6, 12, 12, Paint::Fill(H(i % 2 ? 0xFF5A7A : 0xFFD24A, 0.45f)));
    return p;
}

/// The splash title: a marquee of lights around golden lettering.
Picture SplashTitle() {
    Picture p(120, 48);
    p.Rect(3, 3, 114, 42, Paint::Vertical(H(0x6A1A8A), H(0x22062E)).Outline(kGold, 2.5f), 12);
    p.Rect(7, 7, 106, 34, Paint::Stroke(H(0xFFD24A, 0.5f), 0.8f), 9);
    // Bulbs around the rim, lit gold and white in turn.
    for (int i = 0; i < 22; ++i) {
        const float x = 9 + i * 4.86f;
        const Color c = H(i % 2 ? 0xFFFFFF : 0xFFD24A);
        p.Circle(x, 5, 1.3f, Paint::Radial(c, H(0xFF9A00, 0.6f)));
        p.Circle(x, 43, 1.3f, Paint::Radial(c, H(0xFF9A00, 0.6f)));
    }
    for (int i = 0; i < 7; ++i) {
        // The sides begin with white where the rows begin with gold, so the colours keep
        // alternating round the left corners.
        const Color c = H(i % 2 ? 0xFFD24A : 0xFFFFFF);
        p.Circle(5, 9 + i * 5, 1.3f, Paint::Radial(c, H(0xFF9A00, 0.6f)));
        p.Circle(115, 9 + i * 5, 1.3f, Paint::Radial(c, H(0xFF9A00, 0.6f)));
    }
    K::Letters(p, "SLOTS", 14, 9, 92, 30, H(0xFFF6B0), H(0xE08A00), kInk, 2.2f);
    p.Polygon(K::Star(10.5f, 24, 4, 1.6f, 5), Paint::Fill(H(0xFFF6B0)));
    p.Polygon(K::Star(109.5f, 24, 4, 1.6f, 5), Paint::Fill(H(0xFFF6B0)));
    return p;
}

Picture HighlightBox() {
    Picture p(230, 150);
    // Three strokes of one outline, from wide and faint to narrow and solid, give a glow round a
    // bright line. The inset of 6 is half the widest stroke.
    p.Rect(6, 6, 218, 138, Paint::Stroke(H(0xFFFFFF, 0.35f), 12), 20);
    p.Rect(6, 6, 218, 138, Paint::Stroke(Color::white(), 6), 20);
    p.Rect(6, 6, 218, 138, Paint::Stroke(H(0xFFFFFF), 2).Outline(H(0xFFFFFF), 2), 20);
    // Only the first entry names std::pair: it fixes the list's element type, and the braced ones
    // after it convert to that.
    for (auto [x, y] : {std::pair{8.0f, 8.0f}, {222.0f, 8.0f}, {8.0f, 142.0f}, {222.0f, 142.0f}})
        p.Polygon(K::Star(x, y, 10, 3.5f, 4), Paint::Fill(Color::white()));
    return p;
}

Picture Ray() {
    Picture p(100, 100);
    for (int i = 0; i < 16; ++i) {
        // Ray i starts at i x 22.5 degrees and is half that wide. The outer colour has alpha 0, so
        // rays fade out instead of ending in a hard edge.
        const float a0 = 2 * kPi * i / 16, a1 = a0 + kPi / 16;
        p.Polygon({{50, 50}, {50 + 50 * std::cos(a0), 50 + 50 * std::sin(a0)}, {50 + 50 * std::cos(a1), 50 + 50 * std::sin(a1)}},
                  Paint::Radial(H(0xFFF0A0, 0.55f), H(0xFFB000, 0)));
    }
    p.Circle(50, 50, 22, Paint::Radial(H(0xFFFFFF, 0.5f), H(0xFFD24A, 0)));
    return p;
}

Picture Star() {
    Picture p(100, 100);
    p.Polygon(K::Star(50, 52, 48, 20, 5), Paint::Radial(H(0xFFFBD0), H(0xFFA800)).Outline(kInk, 3));
    // Its outer radius equals the gold star's inner radius, 20, so the highlight stays within the
    // gold body.
    p.Polygon(K::Star(50, 52, 20, 8, 5), Paint::Fill(H(0xFFFFFF, 0.6f)));
    return p;
}

Picture Backing() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x1A0A2A, 0.55f), H(0x000000, 0.85f)));
    return p;
}

// Every measure is a fraction of `w` or `h`, so the plate keeps its look at other sizes. For 60 x
// 24 the plate is inset 1.2 at the sides and 2.88 at top and bottom.
Picture WinPlate(float w, float h, const std::string& text, Color top, Color bottom) {
    Picture p(w, h);
    p.Rect(w * 0.02f, h * 0.12f, w * 0.96f, h * 0.76f, Paint::Vertical(H(0x5A0A6A, 0.9f), H(0x1A0220, 0.9f)).Outline(kGold, h * 0.05f), h * 0.3f);
    K::Letters(p, text, w * 0.06f, h * 0.18f, w * 0.88f, h * 0.64f, top, bottom, kInk, h * 0.035f);
    return p;
}

Picture Card(const std::string& suit, Color color) {
    Picture p(60, 84);
    p.Rect(1.5f, 1.5f, 57, 81, Paint::Vertical(Color::white(), H(0xE8E8F0)).Outline(kInk, 2), 6);
    p.Text(suit, 12, 20, 36, 44, Paint::Fill(color));
    p.Text(suit, 5, 5, 11, 13, Paint::Fill(color));
    // Mirrors the top-left pip: 60 - 5 - 11 = 44 and 84 - 5 - 13 = 66. The suit itself stays
    // upright.
    p.Text(suit, 44, 66, 11, 13, Paint::Fill(color));
    return p;
}

Picture CardBack() {
    Picture p(60, 84);
    p.Rect(1.5f, 1.5f, 57, 81, Paint::Fill(Color::white()).Outline(kInk, 2), 6);
    p.Rect(6, 6, 48, 72, Paint::Vertical(H(0xC0102A), H(0x6A0414)), 4);
    // Each diamond is 12 wide and 12 high on a pitch of 12, so they touch at their tips; four
    // columns run from x = 6 to 54, the width of the red field.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 4; ++c)
            p.Polygon({{12.0f + c * 12, 9.0f + r * 12}, {18.0f + c * 12, 15.0f + r * 12}, {12.0f + c * 12, 21.0f + r * 12}, {6.0f + c * 12, 15.0f + r * 12}},
                      Paint::Fill(H(0xFFD24A, 0.35f)));
    p.Text("?", 18, 26, 24, 32, Paint::Fill(H(0xFFE890)).Outline(kInk, 1.5f));
    return p;
}

// Slices centred on the top, turning counter-clockwise as the scene places
// them: winning slices gold, losing ones dark.
Picture Wheel(const GameData* data) {
    // A slice wins if its multiplier isn't 0. With no data or no slices, eight alternating ones
    // are used, so `n` is at least 1 and the divisions below hold.
    std::vector<bool> wins;
    if (data)
        for (const auto& s : data->wheel.slices) wins.push_back(s.multiPlexer != 0);
    if (wins.empty()) wins = {true, false, true, false, true, false, true, false};
    const int n = static_cast<int>(wins.size());
    Picture p(100, 100);
    p.Circle(50, 50, 49, Paint::Vertical(H(0xFFE070), H(0x8A5A00)).Outline(kInk, 1.5f));
    for (int i = 0; i < n; ++i) {
        // Slice i is centred at i x 360/n degrees counter-clockwise from the top (y up in the scene).
        const float centre = -kPi / 2 - 2 * kPi * i / n;
        std::vector<platform::Point2> pts = {{50, 50}};
        // Nine points from centre - 180/n to centre + 180/n degrees trace the arc; with 8 slices
        // they are 5.6 degrees apart, close enough to look round. The hub point already in `pts`
        // closes the wedge.
        for (int k = 0; k <= 8; ++k) {
            const float a = centre - kPi / n + 2 * kPi / n * k / 8;
            pts.push_back({50 + 44 * std::cos(a), 50 + 44 * std::sin(a)});
        }
        // The win flag picks bright or dark and the index's parity picks the shade: red or green
        // for wins, two dark tones for losses, so slices i and i + 1 differ.
        const Color c = wins[static_cast<size_t>(i)] ? (i % 2 ? H(0x2A9A4A) : H(0xD02A4A)) : (i % 2 ? H(0x2A2A40) : H(0x40284A));
        p.Polygon(pts, Paint::Radial(K::Shade(c, 0.35f), K::Shade(c, -0.2f)).Outline(H(0xFFE890), 0.8f));
    }
    for (int i = 0; i < n; ++i) {
        // The studs sit on the borders between slices, half a slice from each centre, at radius
        // 46.5: between the slices' 44 and the rim's 49.
        const float a = -kPi / 2 - 2 * kPi * i / n - kPi / n;
        p.Circle(50 + 46.5f * std::cos(a), 50 + 46.5f * std::sin(a), 1.6f, Paint::Radial(Color::white(), kGold));
    }
    p.Circle(50, 50, 9, Paint::Radial(H(0xFFF6C0), kDeepGold).Outline(kInk, 1.2f));
    p.Polygon(K::Star(50, 50, 6, 2.5f, 5), Paint::Fill(H(0xC0102A)));
    return p;
}

Picture Arrow() {
    Picture p(100, 100);
    // The tip is at (50, 96), so unrotated the arrow points down.
    p.Polygon({{35, 4}, {65, 4}, {65, 50}, {88, 50}, {50, 96}, {12, 50}, {35, 50}}, Paint::Vertical(H(0xFFF6A0), H(0xFF9A00)).Outline(kInk, 4));
    return p;
}

Picture Strip() {
    Picture p(110, 18);
    p.Rect(0.5f, 0.5f, 109, 17, Paint::Vertical(H(0x1A0A30, 0.92f), H(0x06020E, 0.92f)).Outline(kGold, 0.8f), 4);
    return p;
}

Picture Coin() {
    Picture p(100, 100);
    p.Circle(50, 50, 46, Paint::Radial(H(0xFFF4B0), H(0xC88A00)).Outline(kInk, 3));
    p.Circle(50, 50, 34, Paint::Stroke(H(0xA06A00), 4));
    K::Letters(p, "$", 34, 22, 32, 56, H(0xFFF6C0), H(0xE0A000), H(0x7A4A00), 2);
    return p;
}

Picture Badge(Color metal, int stars) {
    Picture p(100, 100);
    // The ribbons go first so that the disc, which starts at y = 62 - 34 = 28, covers their lower
    // ends.
    p.Polygon({{30, 4}, {46, 4}, {56, 40}, {44, 44}}, Paint::Fill(H(0x2A6AE0)));
    p.Polygon({{70, 4}, {54, 4}, {44, 40}, {56, 44}}, Paint::Fill(H(0xD0202A)));
    p.Circle(50, 62, 34, Paint::Radial(K::Shade(metal, 0.5f), K::Shade(metal, -0.3f)).Outline(kInk, 3));
    // Centres the row on x = 50 with a pitch of 20: one star at 50, two at 40 and 60, three at 30,
    // 50 and 70. The 2.0f matters, as whole-number division would put two stars at 50 and 70.
    for (int i = 0; i < stars; ++i)
        p.Polygon(K::Star(50.0f + (i - (stars - 1) / 2.0f) * 20, 62, 11, 4.5f, 5), Paint::Fill(Color::white()).Outline(kInk, 1));
    return p;
}

Picture LockedBadge() {
    Picture p(100, 100);
    // Same centre and radius as Badge's disc, so swapping the two pictures doesn't shift the
    // badge.
    p.Circle(50, 62, 34, Paint::Radial(H(0x8A8A90), H(0x3A3A40)).Outline(kInk, 3));
    p.Rect(36, 58, 28, 22, Paint::Fill(H(0x2A2A30)).Outline(kInk, 2), 3);
    p.Line({{41, 58}, {41, 50}, {45, 45}, {55, 45}, {59, 50}, {59, 58}}, 4, H(0x2A2A30));
    return p;
}

Picture Segment() {
    Picture p(100, 12);
    p.Rect(0, 0, 100, 12, Paint::Vertical(H(0xFFFFFF, 0), H(0xFFFFFF, 0.35f)), 6);
    p.Rect(0, 6, 100, 6, Paint::Vertical(H(0xFFFFFF, 0.35f), H(0xFFFFFF, 0)), 3);
    // The core's middle is 3.5 + 2.5 = 6, half the height, so the line runs along the picture's
    // own axis.
    p.Rect(0, 3.5f, 100, 5, Paint::Fill(Color::white()), 2.5f);
    return p;
}

}  // namespace

// `data` may be null: it is used only for the wheel, which then falls back to its default slices.
void AddCommonArt(PictureLibrary& lib, const GameData* data) {
    lib.Add("splash/backdrop", Splash());
    lib.Add("splash/title", SplashTitle());
    lib.Add("splash/load_frame", K::Panel(82, 7, H(0x1A0A2A), H(0x06020E), kGold, 3));
    {
        // One unit smaller than the frame on each side: 80 x 5 inside 82 x 7.
        Picture fill(80, 5);
        fill.Rect(0, 0, 80, 5, Paint::Vertical(H(0xFFF0A0), H(0xE08A00)), 2.5f);
        fill.Rect(1, 0.6f, 78, 1.4f, Paint::Fill(H(0xFFFFFF, 0.4f)), 0.7f);
        lib.Add("splash/load_fill", fill);
    }
    lib.Add("fx/highlight_box", HighlightBox());
    {
        // A soft golden halo around a winning symbol's tile (250 x 175 for 2.5 x 1.75 units).
        Picture glow(250, 175);
        // Six nested layers, inset from 2 to 24.5 with alpha from 0.10 to 0.35. They overlap, so
        // the glow builds up inwards, and the corner radius shrinks from 34 to 19 along with them.
        for (int i = 0; i < 6; ++i) {
            const float in = 2.0f + i * 4.5f;
            glow.Rect(in, in, 250 - 2 * in, 175 - 2 * in, Paint::Fill(H(0xFFD860, 0.10f + 0.05f * i)), 34 - i * 3.0f);
        }
        glow.Rect(26, 26, 198, 123, Paint::Fill(H(0xFFF4C0, 0.35f)), 16);
        lib.Add("fx/symbol_glow", glow);
    }
    {
        Picture counter = K::Panel(84, 16, H(0x3A0A5A), H(0x12021E), kGold, 5);
        counter.Rect(58, 2.5f, 24, 11, Paint::Fill(H(0x000000, 0.45f)), 4);
        lib.Add("hud/free_spin_counter", counter);
    }

    lib.Add("popup/backing", Backing());
    lib.Add("popup/ray", Ray());
    lib.Add("popup/star", Star());
    lib.Add("popup/big_win", K::Banner(80, 26, "BIG WIN", H(0xFFF6B0), H(0xFF9A00), kInk));
    lib.Add("popup/super_big_win", K::Banner(90, 28, "SUPER BIG WIN", H(0xFFFFFF), H(0xFF40A0), kInk));
    lib.Add("popup/jackpot_win", K::Banner(90, 28, "JACKPOT", H(0xFFF6B0), H(0xFFB000), H(0x6A0010)));
    lib.Add("popup/free_spins", K::Banner(90, 26, "FREE SPINS", H(0xB0FFFF), H(0x20A0FF), kInk));
    lib.Add("popup/clean_sweep", K::Banner(90, 26, "CLEAN SWEEP", H(0xD0FFB0), H(0x30C030), kInk));
    {
        Picture bonus = K::Panel(100, 40, H(0x6A0A7A), H(0x1E0224), kGold, 8);
        // The chests end at 24 and begin at 76, which leaves the lettering's 26 to 74 clear of
        // both.
        bonus.Place(M::Chest(true, true), 4, 10, 20, 20);
        bonus.Place(M::Chest(true, true), 76, 10, 20, 20);
        K::Letters(bonus, "BONUS", 26, 4, 48, 18, H(0xFFF6B0), H(0xFF9A00), kInk, 1.0f);
        K::Letters(bonus, "ROUND", 26, 21, 48, 15, H(0xFFF6B0), H(0xFF9A00), kInk, 1.0f);
        lib.Add("popup/bonus_round", bonus);
    }
    {
        Picture rank(60, 16);
        rank.Polygon({{0, 3}, {60, 3}, {55, 8}, {60, 13}, {0, 13}, {5, 8}}, Paint::Vertical(H(0x2A6AE0), H(0x0A2A80)).Outline(kGold, 0.8f));
        lib.Add("popup/rank_up", rank);
    }
    {
        Picture level = K::Panel(80, 36, H(0x3A0A6A, 0.96f), H(0x12021E, 0.96f), kGold, 6);
        level.Rect(6, 5, 68, 10, Paint::Vertical(H(0xFFFFFF, 0.14f), H(0xFFFFFF, 0)), 4);
        lib.Add("popup/level_up", level);
        Picture amount(68, 12.5f);
        amount.Rect(0.5f, 0.5f, 67, 11.5f, Paint::Vertical(H(0x2A0A3A, 0.92f), H(0x0A0210, 0.92f)).Outline(kGold, 0.8f), 5.5f);
        lib.Add("popup/win_amount", amount);
    }
    for (int f = 2; f <= 5; ++f)
        lib.Add("popup/win_x" + std::to_string(f), WinPlate(60, 24, std::to_string(f) + "X WIN", H(0xFFF6B0), f > 2 ? H(0xFF4A2A) : H(0xFF9A00)));
    K::AddButton(lib, "popup/previous_button", 18, 8, H(0x2A6AE0), kGold);
    K::AddButton(lib, "popup/next_button", 18, 8, H(0x2A6AE0), kGold);

    lib.Add("panels/gamble_backing", K::Panel(135, 88, H(0x0E4A2A), H(0x04180C), kGold, 5));
    lib.Add("panels/treasure_backing", K::Panel(135, 88, H(0x5A2A0A), H(0x1A0A02), kGold, 5));
    lib.Add("panels/wheel_backing", K::Panel(135, 88, H(0x2A0A5A), H(0x0A0218), kGold, 5));
    K::AddButton(lib, "panels/guess_red", 16, 9, H(0xD0202A), kGold);
    K::AddButton(lib, "panels/guess_black", 16, 9, H(0x2A2A30), kGold);
    K::AddButton(lib, "panels/guess_spade", 16, 9, H(0x3A3A6A), kGold);
    K::AddButton(lib, "panels/guess_heart", 16, 9, H(0xA02A5A), kGold);
    K::AddButton(lib, "panels/guess_club", 16, 9, H(0x2A5A3A), kGold);
    K::AddButton(lib, "panels/guess_diamond", 16, 9, H(0xA04A1A), kGold);
    K::AddButton(lib, "panels/collect_button", 19, 9, H(0x20A040), kGold);
    K::AddButton(lib, "panels/close_button", 19, 9, H(0x8A3A10), kGold);
    K::AddButton(lib, "panels/spin_wheel_button", 26, 11, H(0xE07010), kGold);
    // The flags are open and full. All three share one canvas and place the chest alike, so
    // swapping one picture for another doesn't move it.
    for (auto [name, open, full] : {std::tuple{"panels/chest_closed", false, false}, {"panels/chest_empty", true, false},
                                    {"panels/chest_full", true, true}}) {
        Picture chest(140, 100);
        chest.Ellipse(70, 92, 52, 7, Paint::Fill(H(0x000000, 0.4f)));
        chest.Place(M::Chest(open, full), 20, 0, 100, 100);
        lib.Add(name, chest);
    }
    {
        Picture gem(120, 100);
        gem.Place(M::Gem(H(0x40E0FF)), 10, 0, 100, 100);
        lib.Add("panels/reward_gem", gem);
        Picture skull(120, 100);
        skull.Place(M::Skull(), 10, 0, 100, 100);
        lib.Add("panels/reward_skull", skull);
    }
    lib.Add("panels/wheel", Wheel(data));
    {
        Picture pointer(70, 90);
        pointer.Polygon({{4, 4}, {66, 4}, {35, 86}}, Paint::Vertical(H(0xFFF0A0), H(0xD09000)).Outline(kInk, 4));
        pointer.Circle(35, 22, 10, Paint::Radial(Color::white(), H(0xC0102A)));
        lib.Add("panels/wheel_pointer", pointer);
    }

    lib.Add("cards/back", CardBack());
    lib.Add("cards/spade", Card("♠", H(0x141420)));
    lib.Add("cards/heart", Card("♥", H(0xD0102A)));
    lib.Add("cards/club", Card("♣", H(0x141420)));
    lib.Add("cards/diamond", Card("♦", H(0xD0102A)));

    lib.Add("hud/coin", Coin());
    lib.Add("hud/rank_bar_frame", K::Panel(19, 2.6f, H(0x0A0410), H(0x1A0A24), kGold, 1.2f));
    {
        // Leaves 0.5 at each end and 0.4 above and below inside the 19 x 2.6 frame.
        Picture fill(18, 1.8f);
        fill.Rect(0, 0, 18, 1.8f, Paint::Vertical(H(0x9AF0FF), H(0x1A80E0)), 0.8f);
        lib.Add("hud/rank_bar_fill", fill);
    }
    // The second argument is the star count, which matches the number in the name.
    lib.Add("rank/badge1_unlocked", Badge(H(0xCD7F32), 1));
    lib.Add("rank/badge2_unlocked", Badge(H(0xC0C0C8), 2));
    lib.Add("rank/badge3_unlocked", Badge(H(0xFFD24A), 3));
    lib.Add("rank/badge_locked", LockedBadge());
    lib.Add("lines/segment", Segment());
    lib.Add("popup/jackpot_panel", K::Panel(110, 60, H(0x7A0A2A), H(0x24020C), kGold, 7));
    K::AddButton(lib, "popup/ok_button", 24, 10, H(0x1FA83A), kGold);

    lib.Add("tutorial/arrow", Arrow());
    lib.Add("tutorial/strip", Strip());
}

}  // namespace scenes
