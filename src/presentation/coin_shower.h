#pragma once
// CoinShower: coins raining over a win popup, each flipping as it falls. The
// coins are the object's children, handed over by the popup's builder; they
// fall in again from the top until `duration` has passed, then fall out. The
// pattern is fixed (no draws from the game's random numbers, which decide the
// spins), so a celebration never changes what a later spin shows or pays.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class CoinShower : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> coins;
    /// Seconds during which coins fall in again from the top.
    float duration = 2.6f;
    /// The band the coins fall through, in the popup's local units.
    float width = 14, top = 5.6f, bottom = -5.6f;

    void Start() override;
    void Update() override;

private:
    struct Fall {
        float x, y, speed, wait, flip;
    };
    std::vector<Fall> falls_;
    float elapsed_ = 0;
};

}  // namespace game
