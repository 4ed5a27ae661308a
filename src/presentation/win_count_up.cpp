/*
 * Counts a win up on screen: Start takes the amount, then Update waits out the delay and shows
 * ShownAt's value until the count lands.
 */
#include "presentation/win_count_up.h"

#include <algorithm>
#include <cmath>

#include "platform/time/frame_time.h"
#include "core/format_thousands.h"
#include "slots/slot_manager.h"

namespace game {

int32_t WinCountUp::ShownAt(int32_t target, float t, float duration) {
    if (duration <= 0 || t >= duration) return target;
    if (t <= 0) return 0;
    // Half way in, p = 0.5 gives 0.5 x 1.5 = 0.75, so a win of 1000 already shows 750.
    const double p = t / duration, eased = p * (2 - p);
    return static_cast<int32_t>(std::llround(static_cast<double>(target) * eased));
}

void WinCountUp::Start() {
    target_ = SlotManager::instance ? SlotManager::instance->currentSpinWinningAmount : 0;
    if (amountText) amountText->text = "";
}

void WinCountUp::Update() {
    if (landed_) return;
    // Read before the time is added, so the sound starts only on the frame that crosses the delay.
    const bool wasCounting = elapsed_ >= delay;
    elapsed_ += platform::Time::deltaTime();
    if (elapsed_ < delay) return;
    if (!wasCounting && countSound) countSound->Play();
    const float t = elapsed_ - delay;
    if (amountText) amountText->text = FormatThousands(ShownAt(target_, t, duration));
    if (t >= duration) {
        landed_ = true;
        if (countSound) countSound->Stop();
    }
}

}  // namespace game
