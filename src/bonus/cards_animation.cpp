/*
 * Each coroutine run waits, shows one card and starts its successor until the index reaches the
 * end; an empty slot still takes its turn.
 */
#include "bonus/cards_animation.h"

namespace game {

void CardsAnimation::Start() { StartCoroutine(DealNext(), "DealNext"); }

platform::Routine CardsAnimation::DealNext() {
    if (cardsIndex >= static_cast<int>(cards.size())) co_return;
    co_await platform::WaitForSeconds{0.1f};
    if (auto& card = cards[static_cast<size_t>(cardsIndex)]) card->SetActive(true);
    ++cardsIndex;
    StartCoroutine(DealNext(), "DealNext");
}

}  // namespace game
