#pragma once
// UpdateJackpotInGamePlay: the jackpot text on the machine, showing the pool
// of the current theme's room (Retro keeps its configured room).
#include "slots/update_jackpot.h"

namespace game {

class UpdateJackpotInGamePlay : public UpdateJackpot {
public:
    void Start() override;
};

}  // namespace game
