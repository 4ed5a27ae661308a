#pragma once
// HouseVideoReels: the picture of a house video, five reels of one of our
// machines that spin, stop one after another on a winning middle line, hold
// it, and spin again, for as long as the clip plays.
#include <string>
#include <vector>

#include "platform/random/random.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/ui/sprite_renderer.h"

namespace game {

class HouseVideoReels : public platform::Component {
public:
    static constexpr int kReels = 5;
    static constexpr int kRows = 3;
    /// Row-major: row 0 (top) reels 0 to 4, then rows 1 and 2.
    std::vector<platform::Ref<platform::SpriteRenderer>> cells;
    /// The machine's ordinary symbol pictures.
    std::vector<std::string> symbols;
    float spinSeconds = 1.2f;
    float stopGap = 0.3f;
    float holdSeconds = 1.5f;

    void Update() override;

private:
    void Draw(size_t cell);

    platform::Random random_{2026};
    float phase_ = 0;
    float flicker_ = 0;
    int winner_ = 0;
};

}  // namespace game
