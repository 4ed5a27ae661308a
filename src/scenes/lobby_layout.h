#pragma once
// Where the lobby's parts sit, in world units of its camera (view 15 x 10,
// centred on the origin; smaller z is nearer the player). The free slots are
// the places kept for the lobby's later buttons and panels.
#include "platform/scene/math.h"

namespace scenes::lobby_layout {

using platform::Vector3;

// Depths: background, decorations, theme cards, bars, then the overlays, each
// in front of the one before.
constexpr float kBackgroundZ = 20;
constexpr float kDecorZ = 10;
constexpr float kCardsZ = 0;
constexpr float kBarsZ = -1;
constexpr float kSettingsZ = -5;
constexpr float kDialogZ = -6;
constexpr float kPickerZ = -7;
constexpr float kConfirmZ = -8;

// The top bar (3.9 to 5): avatar, rank, balance, settings.
constexpr float kTopBarY = 4.45f;
constexpr Vector3 kAvatar{-6.75f, kTopBarY, 0};
constexpr Vector3 kBalance{0, kTopBarY, 0};
constexpr Vector3 kSettingsButton{6.85f, kTopBarY, 0};
/// Free: the daily gift's button, left of the settings button.
constexpr Vector3 kTopBarFreeSlot{5.65f, kTopBarY, 0};
constexpr Vector3 kRoundButton{0.9f, 0.9f, 0};

// The theme panel: a strip of two pages, 15 units apart, with arrows at the sides.
constexpr float kCardsY = -0.3f;
constexpr Vector3 kCardSize{3.1f, 4.92f, 0};
constexpr float kCardX[4] = {-5.1f, -1.7f, 1.7f, 5.1f};
constexpr float kPageWidth = 15;
constexpr Vector3 kArrowSize{0.75f, 0.75f, 0};

// The bottom bar (-5 to -3.7): six button slots, 2.4 apart. Slots 0 and 1 are
// the lobby's own (BONUS, HOW TO PLAY); from kFirstFreeBarSlot on they belong
// to the daily rewards (missions, then the daily challenge) and to the account
// panel (leaderboard, then account), in that order.
constexpr float kBottomBarY = -4.38f;
constexpr Vector3 kBarButton{2.25f, 0.78f, 0};
constexpr int kBarButtons = 6;
constexpr float kBarSlotX[kBarButtons] = {-6.0f, -3.6f, -1.2f, 1.2f, 3.6f, 6.0f};
constexpr int kFirstFreeBarSlot = 2;

// The settings overlay's panel.
constexpr Vector3 kSettingsPanel{11.5f, 8.2f, 0};

}  // namespace scenes::lobby_layout
