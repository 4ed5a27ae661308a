/*
 * Animates a grid of symbol pictures from one clock, phase_, which decides for each reel whether
 * it still spins or rests with the winner in its middle row.
 */
#include "ads/house_video_reels.h"

#include "platform/time/frame_time.h"

namespace game {

void HouseVideoReels::Draw(size_t cell) {
    if (cell < cells.size() && cells[cell] && !symbols.empty())
        cells[cell]->material.mainTexture = symbols[static_cast<size_t>(random_.Range(0, static_cast<int>(symbols.size())))];
}

void HouseVideoReels::Update() {
    if (symbols.empty()) return;
    // With the default times a cycle lasts 1.2 + 0.3 * 4 + 1.5 = 3.9 seconds: reel 0 stops at 1.2,
    // reel 4 at 2.4, and the line holds until 3.9.
    const float cycle = spinSeconds + stopGap * (kReels - 1) + holdSeconds;
    phase_ += platform::Time::deltaTime();
    if (phase_ >= cycle) {
        phase_ -= cycle;
        winner_ = random_.Range(0, static_cast<int>(symbols.size()));
    }
    flicker_ += platform::Time::deltaTime();
    const bool step = flicker_ >= 0.08f;
    if (step) flicker_ = 0;
    for (int reel = 0; reel < kReels; ++reel) {
        const bool spinning = phase_ < spinSeconds + stopGap * reel;
        for (int row = 0; row < kRows; ++row) {
            const size_t cell = static_cast<size_t>(row * kReels + reel);
            if (spinning) {
                if (step) Draw(cell);
            } else if (row == 1 && cell < cells.size() && cells[cell]) {
                // Only the middle row is set to the winner; the rows above and below keep the last
                // picture drawn while spinning.
                cells[cell]->material.mainTexture = symbols[static_cast<size_t>(winner_)];
            }
        }
    }
}

}  // namespace game
