/*
 * Plays the card gamble on a stake held in bet. A click sets isDouble and choice through Guess,
 * then Spin draws, Roll walks idx to the card and DoneRoll records it, judges it and changes the
 * stake, all within the one call. Only the card's turning back and the collect after a loss run
 * later, by timer. Correct credits bet and then clears it through InitBet(0).
 */
#include "bonus/wheel_game.h"

#include <algorithm>
#include <string>

#include "bonus/history_item.h"
#include "core/coins.h"
#include "core/format_thousands.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "slots/slot_manager.h"

namespace game {
namespace {
// A multiple of 4, so the suit order carries on unbroken when idx wraps from 11 to 0.
constexpr int32_t kCycle = 12;
constexpr float kHistoryStep = 70;
constexpr float kNewestCard = -245;
constexpr float kLossCloseDelay = 2;
// How long the drawn card shows face up on the big card.
constexpr float kCardFaceUpSeconds = 1.5f;
}  // namespace

WheelGame::WheelGame() {
    Expose("OnClickSpade", [this] { OnClickSpade(); });
    Expose("OnClickHeart", [this] { OnClickHeart(); });
    Expose("OnClickClub", [this] { OnClickClub(); });
    Expose("OnClickDiamond", [this] { OnClickDiamond(); });
    Expose("OnClickRed", [this] { OnClickRed(); });
    Expose("OnClickBlack", [this] { OnClickBlack(); });
    Expose("Correct", [this] { Correct(); });
    Expose("ShowCardBack", [this] { ShowCardBack(); });
}

void WheelGame::Start() {
    platform::Log::Info("Start called");
    historyItems.clear();
    for (HistoryItem* item : historyGo->GetComponentsInChildren<HistoryItem>(true))
        historyItems.emplace_back(item->GetComponent<platform::Image>());
    InitHistory();
    platform::Log::Info("Start completed");
}

void WheelGame::Update() {
    auto& input = platform::World::Current().input();
    if (input.GetMouseButtonDown()) {
        const platform::Vector3 p = input.mousePosition();
        platform::Log::Info("Touch detected: (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")");
    }
}

void WheelGame::InitBet(int32_t val) {
    bet = val;
    saveBet = val;
    betLabel->text = FormatThousands(val);
    isInput = true;
    ShowCardBack();
}

void WheelGame::OnClickSpade() { Guess(false, 0); }
void WheelGame::OnClickHeart() { Guess(false, 1); }
void WheelGame::OnClickClub() { Guess(false, 2); }
void WheelGame::OnClickDiamond() { Guess(false, 3); }
void WheelGame::OnClickRed() { Guess(true, 1); }
void WheelGame::OnClickBlack() { Guess(true, 0); }

// The code is compared with idx % 2 for a colour and idx % 4 for a suit. Odd suits, heart 1 and
// diamond 3, are the red ones, so both readings of one card agree.
void WheelGame::Guess(bool colour, int32_t code) {
    if (!isInput) return;
    isDouble = colour;
    choice = code;
    Spin();
}

void WheelGame::Spin() {
    if (!isInput) return;
    platform::Log::Info("Spin called");
    isInput = false;
    idx = 0;
    counter = 16 + platform::World::Current().random().Range(0, 4);
    Roll();
    DoneRoll();
    platform::Log::Info("Spin executed");
}

void WheelGame::Roll() {
    // A counter of 17 leaves idx at 5: suit 1, a heart, and colour 1, red.
    for (; counter > 0; --counter) idx = (idx + 1) % kCycle;
    counter = 0;
}

void WheelGame::DoneRoll() {
    NextHistory();
    if (drawnCard) {
        drawnCard->material.mainTexture = icons[static_cast<size_t>(idx % 4)];
        // Drops the timer of an earlier draw, which would turn this card over before its own 1.5
        // seconds are up.
        CancelInvoke("ShowCardBack");
        Invoke("ShowCardBack", kCardFaceUpSeconds);
    }
    const bool right = isDouble ? idx % 2 == choice : idx % 4 == choice;
    if (right) {
        // After a loss bet is 0 and stays 0 here, so a later right guess wins nothing back. A
        // stake of 100 becomes 200 on a colour or 400 on a suit.
        bet = SatMul(bet, isDouble ? 2 : 4);
        OnUpdateBet();
    } else {
        Failure();
    }
    isInput = true;
}

void WheelGame::Failure() {
    // Cleared now rather than at the collect, so quitting within the 2 seconds pays nothing.
    bet = 0;
    betLabel->text = "0";
    // Guesses after a loss still draw cards; the collect is scheduled only once.
    if (!IsInvoking("Correct")) Invoke("Correct", kLossCloseDelay);
}

void WheelGame::NextHistory() {
    platform::Log::Info("NextHistory : " + sprites[static_cast<size_t>(idx % 4)]);
    // Moves the last card to the front and every other one a place on. The card now at index 1
    // takes the new picture and stands at -245, the one at index 0 waits at -315 for the next
    // draw, and older cards follow from -175. The strip needs at least two cards, as at(1) throws
    // otherwise.
    std::rotate(historyItems.rbegin(), historyItems.rbegin() + 1, historyItems.rend());
    historyItems.at(1)->sprite = icons[static_cast<size_t>(idx % 4)];
    for (size_t i = 0; i < historyItems.size(); ++i)
        historyItems[i]->transform()->SetLocalPosition({kHistoryStep * static_cast<float>(i) + kNewestCard - kHistoryStep, 0, 0});
}

void WheelGame::InitHistory() {
    for (size_t i = 0; i < historyItems.size(); ++i)
        historyItems[i]->transform()->SetLocalPosition({kHistoryStep * static_cast<float>(i) + kNewestCard, 0, 0});
}

void WheelGame::Correct() {
    // A collect pressed while the automatic one is pending must not pay or close twice.
    CancelInvoke("Correct");
    SlotManager::instance->CreditPanelWin(bet);
    platform::Log::Info("Correct Fun");
    platform::GameObject* parent = gameObject()->parentObject();
    // Only the slide-out depends on the parent being active; the payment, the spin button and
    // endGambling do not.
    if (parent && parent->activeInHierarchy()) {
        SlotManager& slots = *SlotManager::instance;
        // A slide-in still running would fight the slide-out frame by frame.
        slots.StopCoroutine("showGamblingPanel");
        slots.StartCoroutine(slots.hideGamblingPanel(), "hideGamblingPanel");
    }
    spinButton->SetActive(true);
    SlotManager::instance->endGambling();
    // Has to follow the credit, as it sets bet to 0; this also keeps a later quit from paying the
    // same stake again.
    InitBet(0);
}

void WheelGame::OnApplicationQuit() {
    if (bet != 0) Correct();
}

void WheelGame::ShowCardBack() {
    // InitBet calls this directly while the timer may still be pending, so the timer is dropped
    // here.
    CancelInvoke("ShowCardBack");
    if (drawnCard) drawnCard->material.mainTexture = cardBack;
}

void WheelGame::OnUpdateBet() { betLabel->text = FormatThousands(bet); }

void WheelGame::TweenBet(int32_t val) {
    bet = val;
    OnUpdateBet();
}

}  // namespace game
