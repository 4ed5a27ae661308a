#pragma once
// WinCountUp: what a big, super-big or jackpot-class win popup adds to its
// show: the spin's win counted up from 0 in `countSeconds`, and a shower of
// coins falling through the popup while it counts (and a little after). It
// only shows the win: the amount is the spin's, read when the popup opens, and
// the coins' paths are fixed, so no random number of the game is drawn.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/transform.h"
#include "platform/ui/text.h"

namespace game {

class WinCountUp : public platform::Component {
public:
    platform::Ref<platform::Text> amountText;
    float countSeconds = 1.5f;
    int coinCount = 24;
    std::string coinPicture = "hud/coin";

    void Start() override;
    void Update() override;

private:
    struct Coin {
        platform::Ref<platform::Transform> transform;
        float speed = 0, spin = 0;
    };
    std::vector<Coin> coins_;
    int32_t target_ = 0;
    float elapsed_ = 0;
};

}  // namespace game
