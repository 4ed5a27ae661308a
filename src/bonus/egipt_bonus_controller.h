#pragma once
// EgiptBonusController: the Egypt machine's bonus round. It shows a prize drawn
// from a range tied to the bet per line the machine saved under "BET_AMM"
// (5 to 25 times the bet, or 50 to 100 times it in a lucky draw, 5 % of the
// draws). Take pays the prize and returns to the machine; Risk spends a chance
// to draw again with a rolling number, and the last number of the roll is the
// new prize.
//
// A saved bet per line that is missing, negative or above kMaxBetPerLine (a
// hand-edited store) counts as 0: every draw is then 0 and nothing is paid.
// The bound keeps every prize within the six digit places (below 1,000,000)
// and every product of the draw within 32 bits.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lobby/coins_update.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"

namespace game {

class EgiptBonusController : public platform::Component {
public:
    static constexpr int32_t kMaxBetPerLine = 10'000;

    int32_t tries = 3;
    /// Index 0 Take, index 1 Risk.
    std::array<std::string, 2> enabledButtonsTextures;
    std::array<std::string, 2> disabledButtonsTextures;
    std::array<std::string, 10> numberTextures;
    /// Digit places, index 0 the units, index 5 the hundred-thousands.
    std::array<platform::Ref<platform::GameObject>, 6> numbers;
    std::vector<platform::Ref<platform::GameObject>> blurIterations;
    std::array<platform::Ref<platform::GameObject>, 2> buttons;
    platform::Ref<platform::GameObject> chancesLeftText;
    float fadePower = 0.1f;
    float blurFadeDelay = 0.05f;
    float buttonFadeDelay = 0.05f;
    float randomDisplayDelay = 0.2f;
    float randomDisplayIncrement = 0.005f;
    int32_t min = 0;
    int32_t max = 0;
    int32_t rand = 0;
    bool lucky = false;
    float fadeController = 0;
    float counter = 0, counter2 = 0, counter3 = 0;
    bool canRandomize = false;
    bool canShowButtons = false;
    bool canFadeBlur = false;
    bool canTake = true;
    bool canRisk = true;
    /// The balance shown in the scene, refreshed when a prize is paid (may be left unset).
    platform::Ref<CoinsUpdate> coinsDisplay;

    EgiptBonusController();

    void Start() override;
    void Update() override;

    void Take();
    void Risk();
    void FadeIn();
    void Randomize();
    static int getNumberSize(int32_t n);
    void GiveReward(int32_t reward);

    /// The saved bet per line, 0 when it is missing or outside 0..kMaxBetPerLine.
    static int32_t SavedBetPerLine();
    /// The expected value of one prize draw at this bet per line (the first
    /// prize, which a player who takes at once is paid).
    static double ExpectedPrize(int32_t betPerLine);

private:
    int32_t Draw();
    void ShowPrize(int32_t prize);
    void FadeLayers();
    void FadeButtons();
    void RollStep();
    void SetButtonLook(int button, bool enabled);
};

}  // namespace game
