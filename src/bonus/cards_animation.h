#pragma once
// CardsAnimation: a decoration that deals its cards in, one every 0.1 s, in
// the order of `cards`.
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

namespace game {

class CardsAnimation : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> cards;
    int cardsIndex = 0;

    void Start() override;
    platform::Routine DealNext();
};

}  // namespace game
