#pragma once
// WheelGame: the card gamble. The spin's win becomes the stake; the player
// guesses the colour (a right guess doubles it) or the suit (quadruples it) of
// a drawn card as often as they like, or collects. A wrong guess sets the
// stake to 0 and collects by itself 2 seconds later. Collecting pays the stake
// into the balance as the spin's win and slides the panel out. Doubling
// saturates at 2,147,483,647.
//
// Every guess and the collect are plain public operations (also reachable by
// name for button bindings), so a scene button or a scripted player can press them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "slots/win_panel.h"

namespace game {

class WheelGame : public WinPanel {
public:
    /// The drawn card on a cycle of 12: mod 4 the suit, mod 2 the colour (0 black, 1 red).
    int32_t idx = 0;
    int32_t counter = 20;
    int32_t bet = 0;
    int32_t saveBet = 0;
    platform::Ref<platform::Text> betLabel;
    platform::Ref<platform::GameObject> historyGo;
    /// The history strip's card images, collected on the first frame.
    std::vector<platform::Ref<platform::Image>> historyItems;
    bool isInput = true;
    bool isDouble = true;
    int32_t choice = -1;
    std::array<std::string, 4> sprites{"spade", "heart", "club", "diamond"};
    /// Suit pictures by suit code, in the order of `sprites`.
    std::array<std::string, 4> icons;
    platform::Ref<platform::GameObject> spinButton;
    /// The big card: face up (the entry of `icons`) for a moment after each draw,
    /// its back (`cardBack`) otherwise. May be left unset.
    platform::Ref<platform::SpriteRenderer> drawnCard;
    std::string cardBack;

    WheelGame();

    void Start() override;
    /// Closing the game pays the stake still held, as the collect would.
    void OnApplicationQuit() override;
    /// Logs where a touch begins (diagnostic only).
    void Update() override;

    /// Starts a game with stake `val`.
    void InitBet(int32_t val) override;

    // The six guesses: suits pay stake x 4, colours stake x 2.
    void OnClickSpade();
    void OnClickHeart();
    void OnClickClub();
    void OnClickDiamond();
    void OnClickRed();
    void OnClickBlack();

    /// Collect: pays the stake, shows it as the spin's win, saves, slides the panel out.
    void Correct();

    void OnUpdateBet();
    /// Sets the stake at once and shows it.
    void TweenBet(int32_t val);
    /// Turns the big card face down again.
    void ShowCardBack();

private:
    void Guess(bool colour, int32_t code);
    void Spin();
    void Roll();
    void DoneRoll();
    void NextHistory();
    void InitHistory();
    void Failure();
};

}  // namespace game
