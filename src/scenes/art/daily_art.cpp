/*
 * Draws the daily reward pictures and registers them under "daily/" names; AddDailyArt calls the
 * local builders and takes the row and the badge from ArtKit.
 */
#include "scenes/art/daily_art.h"

#include <string>

#include "scenes/art/art_kit.h"

namespace scenes {

using platform::Color;
using platform::Paint;
using platform::Picture;
using K = ArtKit;
using namespace art;

namespace {

/// A wrapped present with a bow; `lit` adds the glow of a gift ready to take.
Picture Gift(bool lit) {
    Picture p(100, 100);
    const Color box = lit ? H(0xE8283C) : H(0x6A4A58), ribbon = lit ? kGold : H(0xA09080);
    // The glow comes first so that the box covers its middle, and it fades to alpha 0 so that it
    // has no hard rim.
    if (lit) p.Circle(50, 54, 48, Paint::Radial(H(0xFFF0A0, 0.7f), H(0xFFB000, 0)));
    p.Rect(18, 44, 64, 46, Paint::Vertical(K::Shade(box, 0.2f), K::Shade(box, -0.3f)), 6);
    p.Rect(12, 32, 76, 16, Paint::Vertical(K::Shade(box, 0.35f), box), 5);
    // Runs from the top of the lid at 32 to the bottom of the box at 90, so it must follow both.
    // The knot comes last and hides where the two loops meet.
    p.Rect(44, 32, 12, 58, Paint::Fill(ribbon));
    p.Ellipse(38, 26, 13, 8, Paint::Stroke(ribbon, 5));
    p.Ellipse(62, 26, 13, 8, Paint::Stroke(ribbon, 5));
    p.Circle(50, 28, 6, Paint::Fill(ribbon));
    return p;
}

/// The frame the house video's reels turn in.
Picture VideoFrame() {
    Picture p(110, 56);
    p.Rect(0, 0, 110, 56, Paint::Fill(H(0x000000, 0.55f)), 4);
    p.Rect(0, 0, 110, 56, Paint::Stroke(kGold, 1.5f), 4);
    return p;
}

}  // namespace

void AddDailyArt(platform::PictureLibrary& lib) {
    lib.Add("daily/gift", Gift(true));
    lib.Add("daily/gift_waiting", Gift(false));
    lib.Add("daily/row", K::Panel(100, 10, H(0x1E0E30, 0.9f), H(0x140A22, 0.9f), H(0x6A4A90), 3));
    lib.Add("daily/video_frame", VideoFrame());
    lib.Add("daily/ad_badge", K::Banner(60, 14, "FREE COINS", H(0xFFF6B0), H(0xFF9A00), kInk));
}

}  // namespace scenes
