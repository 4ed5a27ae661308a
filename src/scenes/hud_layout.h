#pragma once
// Where the machine's parts sit, in world units of the main camera (view 15 x 10,
// centred on the origin). The popups, panels and the tutorial are drawn by the
// second camera, centred on x = 50, over the same screen: a point (x, y) there
// covers the point (x - 50, y) of the machine.
#include "platform/scene/math.h"

namespace scenes::layout {

using platform::Vector3;

// The reels: five columns; rows 0 to 2 rest at y = 1.7, 0.2 and -1.3, row 3
// (the hidden buffer, y = -2.8) lies under the bottom bar.
constexpr float kReelX[5] = {-4.8f, -2.4f, 0.0f, 2.4f, 4.8f};
constexpr float kReelTop = 1.7f;
constexpr float kRowY[3] = {1.7f, 0.2f, -1.3f};
constexpr Vector3 kSymbolSize{2.1f, 1.4f, 0};
// The window's edges: the bars cover everything above and below.
constexpr float kWindowTop = 2.45f;
constexpr float kWindowBottom = -2.05f;

// The HUD root sits in front of the reels; its parts are placed relative to it.
constexpr float kHudZ = -1.2f;
constexpr Vector3 kSmallButton{1.6f, 0.9f, 0};
constexpr Vector3 kLineMinus{-6.6f, -4.2f, 0};
constexpr Vector3 kLinePlus{-4.6f, -4.2f, 0};
constexpr Vector3 kMaxLine{-2.6f, -4.2f, 0};
constexpr Vector3 kBetMinus{-0.6f, -4.2f, 0};
constexpr Vector3 kBetPlus{1.4f, -4.2f, 0};
constexpr Vector3 kSpin{5.6f, -4.2f, 0};
constexpr Vector3 kSpinSize{2.8f, 1.2f, 0};
constexpr Vector3 kPayTable{6.3f, 4.35f, 0};
constexpr Vector3 kBack{-6.8f, 4.35f, 0};
constexpr Vector3 kTopButton{1.4f, 0.8f, 0};
// The line count and the bet per line, above their buttons.
constexpr float kCountY = -3.4f;

constexpr float kPopupX = 50;

}  // namespace scenes::layout
