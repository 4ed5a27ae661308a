#pragma once
// WinCountUp: the amount of a big, super big or jackpot-class win, counted up
// on its popup from nothing to the spin's win while a tick sound runs. The
// count is only shown: the win is paid by the win panels as before.
#include <cstdint>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/audio_source.h"
#include "platform/ui/text.h"

namespace game {

class WinCountUp : public platform::Component {
public:
    platform::Ref<platform::Text> amountText;
    /// The tick that runs while the amount counts (stopped when it lands).
    platform::Ref<platform::AudioSource> countSound;
    /// Seconds after the popup's first frame before the count starts (with the popup's lettering).
    float delay = 0.1f;
    /// Seconds the count takes; it lands well before the popup shrinks away at 3 s.
    float duration = 2.2f;

    /// Takes the spin's win as the amount to reach.
    void Start() override;
    void Update() override;

    /// The amount shown `t` seconds into the count: eased out, exact at the end.
    static int32_t ShownAt(int32_t target, float t, float duration);

private:
    int32_t target_ = 0;
    float elapsed_ = 0;
    bool landed_ = false;
};

}  // namespace game
