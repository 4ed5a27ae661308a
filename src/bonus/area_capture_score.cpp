/*
 * Shows the captured share of a field as a whole percentage and announces the goal once, rewriting
 * the text only when that percentage changes.
 */
#include "bonus/area_capture_score.h"

#include <cmath>
#include <string>

#include "bonus/qix_game.h"

namespace game {

void AreaCaptureScore::Update() {
    if (!field || field->isFlooding) return;
    // Rounding down keeps 74.9 % at 74, short of a goal of 75.
    const int percent = static_cast<int>(std::floor(field->CapturedShare() * 100));
    if (percent == shown_) return;
    shown_ = percent;
    if (scoreText) scoreText->text = "CAPTURED " + std::to_string(percent) + "%";
    if (percent < goalPercent || reached_) return;
    reached_ = true;
    if (goalText) goalText->text = "GOAL REACHED!";
    if (goalSound) goalSound->Play();
}

}  // namespace game
