#pragma once
// ThemeLook: the colours of one machine, shared by its symbols, its reel
// frame, its HUD skin and its card in the lobby, so that the card a player
// taps looks like the machine it opens.
#include "core/themes.h"
#include "platform/render/picture.h"

namespace scenes {

struct ThemeLook {
    using Color = platform::Color;

    Color rim;         // symbol tile rims
    Color frameOuter;  // reel frame
    Color frameInner;  // the ground the reels turn on
    Color accent;      // studs and glints of the frame
    Color panelTop, panelBottom;  // pay-table backing
    Color barTop, barBottom;      // the HUD's bars
    Color trim;        // edges of the bars, rims of the HUD's buttons
    Color spin, button, maxLines, pays, back;  // the HUD's buttons
    Color cardTop, cardBottom;    // the lobby card

    static const ThemeLook& Of(game::Themes theme);
};

}  // namespace scenes
