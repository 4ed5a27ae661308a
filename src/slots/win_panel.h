#pragma once
// WinPanel: a panel game that takes a spin's win as its stake (the card
// gamble, the treasure wheel, the treasure pick). The spin controller opens
// the panel and hands it the win; the panel's collect pays through
// SlotManager::CreditPanelWin.
#include <cstdint>

#include "platform/scene/component.h"

namespace game {

class WinPanel : public platform::Component {
public:
    virtual void InitBet(int32_t val) = 0;
};

}  // namespace game
