#pragma once
// The templates of the "Game Play" scene: what the machine creates while it
// runs (symbols, highlight boxes, popups, the free-spin counter, the rank-up
// popup, the pay-table viewer and the tutorial).
#include <memory>

#include "core/themes.h"
#include "platform/scene/templates.h"
#include "scenes/game_data.h"

namespace scenes {

/// A symbol of the theme's reels, showing the theme's pictures.
platform::Template SymbolTemplate(const GameData::Theme& theme);
/// The box drawn around a winning symbol and around each scatter.
platform::Template HighlightBoxTemplate();
/// The free-spin counter shown while a series runs; its text is "No Of Spin".
platform::Template FreeSpinIndicatorTemplate();
platform::Template RankUpTemplate();
/// The theme's pay-table viewer: three pages written from its pay table and the
/// line shapes, its pays in coins at the bet of the moment it opens.
platform::Template PayTableViewerTemplate(const GameData::Theme& theme, const GameData::Lines& lines);
platform::Template TutorialTemplate(std::shared_ptr<const GameData> data);

platform::Template BigWinPopupTemplate();
platform::Template SuperBigWinPopupTemplate();
platform::Template JackPotPopupTemplate();
platform::Template FreeSpinPopupTemplate();
platform::Template SpacialPopupTemplate();
platform::Template BonusPopupTemplate();
/// The "win xN" popup, N = 2 to 5.
platform::Template MultiplierPopupTemplate(int factor);

}  // namespace scenes
