/*
 * Draws the account and leaderboard pictures in code and registers them under "online/" keys.
 * Small helpers each build one Picture and return it by value, and AddOnlineArt hands the results
 * to the library. Shapes are painted in call order with y growing downwards, so a later call
 * covers an earlier one.
 */
#include "scenes/art/online_art.h"

#include <string>

#include "scenes/art/art_kit.h"

namespace scenes {

using platform::Color;
using platform::Paint;
using platform::Picture;
using K = ArtKit;
using namespace art;

namespace {

/// A medal: a ribbon and a disc of `metal` with the place number.
Picture Medal(Color metal, const std::string& place) {
    Picture p(100, 100);
    // The ribbons come before the disc, whose top at y 30 then hides their lower ends at y 40.
    p.Polygon({{30, 0}, {46, 0}, {58, 40}, {42, 40}}, Paint::Fill(H(0xC0282D)));
    p.Polygon({{70, 0}, {54, 0}, {42, 40}, {58, 40}}, Paint::Fill(H(0x2455B8)));
    p.Circle(50, 64, 34, Paint::Radial(K::Shade(metal, 0.45f), K::Shade(metal, -0.3f)).Outline(K::Shade(metal, -0.55f), 3));
    p.Polygon(K::Star(50, 64, 26, 20, 16), Paint::Fill(K::Alpha(Color::white(), 0.18f)));
    // The 32 x 40 box from (34, 44) has its middle at (50, 64), the centre of the disc.
    K::Letters(p, place, 34, 44, 32, 40, Color::white(), K::Shade(metal, 0.2f), kInk, 2.5f);
    return p;
}

/// A person's head and shoulders, the account marker.
Picture Person(Color c) {
    Picture p(100, 100);
    p.Circle(50, 50, 48, Paint::Radial(K::Shade(c, 0.3f), K::Shade(c, -0.4f)).Outline(kInk, 3));
    p.Circle(50, 38, 16, Paint::Fill(Color::white()));
    p.Polygon({{22, 80}, {30, 62}, {50, 56}, {70, 62}, {78, 80}, {50, 88}}, Paint::Fill(Color::white()));
    return p;
}

/// A podium: the leaderboard position's marker.
Picture Podium() {
    Picture p(100, 100);
    const Color gold = H(0xFFC83A), edge = H(0x7A5200);
    // The three blocks share a base at y 92: 30 + 62, 50 + 42 and 62 + 30. Change a top and its
    // height together.
    p.Rect(36, 30, 28, 62, Paint::Vertical(K::Shade(gold, 0.3f), gold).Outline(edge, 3), 3);
    p.Rect(6, 50, 30, 42, Paint::Vertical(H(0xE8ECF4), H(0xA8ACB8)).Outline(edge, 3), 3);
    p.Rect(64, 62, 30, 30, Paint::Vertical(H(0xE8A060), H(0xB86A2A)).Outline(edge, 3), 3);
    // The star reaches down to at most y 29, just clear of the middle block's top at y 30.
    p.Polygon(K::Star(50, 16, 13, 5.5f, 5), Paint::Fill(gold).Outline(edge, 2));
    return p;
}

Picture Field() {
    Picture p(400, 60);
    p.Rect(2, 2, 396, 56, Paint::Vertical(H(0x0E0818), H(0x241A36)).Outline(H(0xB08AE0), 3), 12);
    return p;
}

Picture Row() {
    Picture p(600, 40);
    p.Rect(1, 1, 598, 38, Paint::Fill(H(0x2A1C44)).Outline(H(0x7A5AB0), 1.5f), 8);
    p.Rect(4, 3, 592, 14, Paint::Fill(K::Alpha(Color::white(), 0.07f)), 6);
    return p;
}

Picture Backdrop() {
    Picture p(150, 100);
    p.Rect(0, 0, 150, 100, Paint::Radial(H(0x3A1260), H(0x0A0414)));
    // The stars stand at x 9, 53, 97 and 141, faint enough to leave the list readable.
    for (int i = 0; i < 4; ++i) p.Polygon(K::Star(9.0f + i * 44, 94, 3, 1.2f, 5), Paint::Fill(H(0xFFD24A, 0.25f)));
    return p;
}

}  // namespace

void AddOnlineArt(platform::PictureLibrary& lib) {
    lib.Add("online/backdrop", Backdrop());
    lib.Add("online/list", K::Panel(300, 200, H(0x140A22), H(0x0A0414), H(0x7A5AB0), 5));
    lib.Add("online/field", Field());
    lib.Add("online/icon", Person(H(0x5A7AD8)));
    lib.Add("online/icon_green", Person(H(0x2AB84A)));
    lib.Add("online/row", Row());
    // The lambda is called on the spot, so the library receives a Picture and not a function.
    lib.Add("online/flag_frame", [] {
        Picture p(64, 44);
        p.Rect(0, 0, 64, 44, Paint::Fill(H(0x000000, 0.6f)), 4);
        return p;
    }());
    lib.Add("online/podium", Podium());
    lib.Add("online/medal_gold", Medal(H(0xFFC83A), "1"));
    lib.Add("online/medal_silver", Medal(H(0xC8CCD8), "2"));
    lib.Add("online/medal_bronze", Medal(H(0xC87A3A), "3"));
}

}  // namespace scenes
