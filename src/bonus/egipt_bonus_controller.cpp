/*
 * Draws a prize, shows it digit by digit and lets timers in Update drive the fades and the roll.
 * FadeIn starts the layer and button fades, Risk starts a roll, and RollStep redraws the prize at
 * growing intervals until it hands control back to Take and Risk. The value in rand is both what
 * the digits show and what Take pays, so each draw is followed by ShowPrize. Risk, RollStep and
 * Take coordinate through canRandomize, canTake and canRisk.
 */
#include "bonus/egipt_bonus_controller.h"

#include "bonus/bonus_prize.h"
#include "core/game.h"
#include "core/sound_fx_manager.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/random/random.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/sprite_renderer.h"
#include "platform/ui/text.h"
#include "bonus/image_animator.h"

namespace game {

namespace {

// Risk sets the delay to 0.02 s and RollStep adds 0.005 s per step by default, so a roll makes
// about 18 draws before the delay reaches 0.11 s and ends it.
constexpr float kRollEndDelay = 0.11f;
constexpr float kRollStartDelay = 0.02f;

// A roll in [0, 100) above this is a lucky draw: 5 draws in 100.
constexpr int kLuckyAbove = 94;

bool LuckyRoll() { return platform::World::Current().random().Range(0, 100) > kLuckyAbove; }

// The prize ranges of a bet per line, as [from, to) of a draw.
struct PrizeRange {
    int32_t from, to;
};
int32_t MinPrize(int32_t bet) { return 5 * bet; }
int32_t MaxPrize(int32_t bet) { return 100 * bet; }
// A bet of 100 gives min 500 and max 10,000, so a normal draw runs from 500 up to, but not
// including, 2,500. The product is taken before the division, since 75 / 100 alone would be 0 in
// integers.
PrizeRange NormalRange(int32_t min, int32_t max) { return {min, max - max * 75 / 100}; }
PrizeRange LuckyRange(int32_t max) { return {max * 2 / 4, max}; }
// The upper end is excluded, hence the - 1: 500 to 2,500 averages 1,499.5. An empty range, as a
// bet of 0 gives, counts as its lower end.
double MeanOf(const PrizeRange& r) { return r.to > r.from ? (static_cast<double>(r.from) + r.to - 1) / 2 : r.from; }

platform::Color ColorOf(platform::GameObject& go) {
    if (auto* s = go.GetComponent<platform::SpriteRenderer>()) return s->material.color();
    return platform::Color::white();
}

void WriteColor(platform::GameObject& go, const platform::Color& c) {
    if (auto* s = go.GetComponent<platform::SpriteRenderer>()) s->material.SetColor("_Color", c);
}

}  // namespace

EgiptBonusController::EgiptBonusController() {
    Expose("Take", [this] { Take(); });
    Expose("Risk", [this] { Risk(); });
    Expose("FadeIn", [this] { FadeIn(); });
}

int32_t EgiptBonusController::SavedBetPerLine() {
    auto& prefs = platform::World::Current().prefs();
    if (!prefs.HasKey("BET_AMM")) return 0;
    const int saved = prefs.GetInt("BET_AMM", 0);
    if (saved < 0 || saved > kMaxBetPerLine) {
        platform::Log::Error("saved bet per line BET_AMM = " + std::to_string(saved) + " is outside 0.." +
                             std::to_string(kMaxBetPerLine) + "; the bonus round draws no prize");
        return 0;
    }
    return saved;
}

void EgiptBonusController::Start() {
    const int32_t bet = SavedBetPerLine();
    min = MinPrize(bet);
    max = MaxPrize(bet);
    fadeController = 0;
    // Draw chooses its range from lucky, min and max, so all three are set before it runs.
    lucky = LuckyRoll();
    rand = Draw();
    // The first prize is shown with as many places as it has digits, as every
    // later draw is: a lucky first draw may have one digit more than `max` - 1 places.
    ShowPrize(rand);
}

int32_t EgiptBonusController::Draw() {
    auto& random = platform::World::Current().random();
    const PrizeRange r = lucky ? LuckyRange(max) : NormalRange(min, max);
    return random.Range(r.from, r.to);
}

// Weighs the two ranges by their chances. At a bet of 100 the lucky mean is 7,499.5 and the normal
// one 1,499.5, so the result is 0.05 * 7,499.5 + 0.95 * 1,499.5 = 1,799.5.
double EgiptBonusController::ExpectedPrize(int32_t betPerLine) {
    const double lucky = (99.0 - kLuckyAbove) / 100;
    return lucky * MeanOf(LuckyRange(MaxPrize(betPerLine))) +
           (1 - lucky) * MeanOf(NormalRange(MinPrize(betPerLine), MaxPrize(betPerLine)));
}

// Returns 0 for 0, so ShowPrize hides every place when the prize is 0.
int EgiptBonusController::getNumberSize(int32_t n) {
    int digits = 0;
    for (; n != 0; n /= 10) ++digits;
    return digits;
}

void EgiptBonusController::ShowPrize(int32_t prize) {
    // Every place shown, then the places above the prize's digits hidden from the top down.
    int active = 0;
    for (auto& place : numbers) {
        place->SetActive(true);
        ++active;
    }
    // For 1,250 the active count falls from 6 to 4, hiding places 5 and 4; places 0 to 3 then show
    // 0, 5, 2 and 1.
    const int digits = getNumberSize(prize);
    for (int k = static_cast<int>(numbers.size()) - 1; k >= 0 && active > digits; --k, --active)
        numbers[static_cast<size_t>(k)]->SetActive(false);
    int32_t rest = prize;
    for (size_t k = 0; k < numbers.size(); ++k) {
        // The top place takes all that is left, so the prize must stay below 1,000,000 or the
        // index would run past the ten textures.
        const int32_t digit = k + 1 < numbers.size() ? rest % 10 : rest;
        rest /= 10;
        if (auto* s = numbers[k]->GetComponent<platform::SpriteRenderer>())
            s->material.mainTexture = numberTextures[static_cast<size_t>(digit)];
    }
}

void EgiptBonusController::Randomize() {
    rand = Draw();
    ShowPrize(rand);
}

void EgiptBonusController::FadeIn() {
    if (auto* intro = GetComponent<ImageAnimator>()) {
        intro->stop = false;
        intro->doOnce = true;
    }
    canShowButtons = canFadeBlur = true;
    fadeController = fadePower;
}

// Each timer restarts from 0 instead of keeping the excess, so a long frame gives at most one step
// per timer and no burst of catch-up draws.
void EgiptBonusController::Update() {
    const float dt = platform::Time::deltaTime();
    if (canFadeBlur) {
        counter += dt;
        if (counter > blurFadeDelay) {
            counter = 0;
            FadeLayers();
        }
    }
    if (canShowButtons) {
        counter2 += dt;
        if (counter2 > buttonFadeDelay) {
            counter2 = 0;
            FadeButtons();
        }
    }
    if (canRandomize) {
        counter3 += dt;
        if (counter3 > randomDisplayDelay) {
            counter3 = 0;
            RollStep();
        }
    }
}

void EgiptBonusController::FadeLayers() {
    for (auto& layer : blurIterations) {
        platform::Color c = ColorOf(*layer);
        if (c.a < 5 || fadeController < 0) c.a += fadeController;
        WriteColor(*layer, c);
    }
}

void EgiptBonusController::FadeButtons() {
    if (auto* text = chancesLeftText->GetComponent<platform::Text>()) text->color.a += fadeController;
    for (auto& button : buttons) {
        platform::Color c = ColorOf(*button);
        // From alpha 0 with the default step of 0.1, a button needs about ten steps, so roughly
        // half a second or more, before it takes presses.
        if (c.a < 1 || fadeController < 0) c.a += fadeController;
        WriteColor(*button, c);
        // A button takes presses once it is fully shown, not while it is still invisible.
        if (auto* pick = button->GetComponent<platform::BoxCollider>()) pick->SetEnabled(c.a >= 1);
    }
}

// randomDisplayDelay is both the wait between steps and the progress of the roll: it grows with
// each step, which slows the roll, until a step finds it at kRollEndDelay or above. That last step
// draws nothing, so rand keeps the number already on show.
void EgiptBonusController::RollStep() {
    if (randomDisplayDelay < kRollEndDelay) {
        SetButtonLook(0, false);
        SetButtonLook(1, false);
        canTake = canRisk = false;
        Randomize();
    } else {
        SetButtonLook(0, true);
        if (tries != 0)
            SetButtonLook(1, true);
        else
            PlaySound(&SoundFxManager::WinSound);
        canTake = canRisk = true;
        canRandomize = false;
        StopSound(&SoundFxManager::spinSound);
    }
    randomDisplayDelay += randomDisplayIncrement;
}

void EgiptBonusController::SetButtonLook(int button, bool enabled) {
    auto& looks = enabled ? enabledButtonsTextures : disabledButtonsTextures;
    if (auto* s = buttons[static_cast<size_t>(button)]->GetComponent<platform::SpriteRenderer>())
        s->material.mainTexture = looks[static_cast<size_t>(button)];
}

void EgiptBonusController::Risk() {
    // A press while a roll is running is ignored: it neither spends a chance nor restarts the roll.
    if (canRandomize) return;
    PlaySound(&SoundFxManager::spinSound);
    canRandomize = true;
    if (tries == 0) return;
    --tries;
    if (auto* text = chancesLeftText->GetComponent<platform::Text>())
        text->text = "You have " + std::to_string(tries) + " chances left!";
    if (canRisk) {
        // Luck is rolled once per roll, not per number, so all numbers of one roll come from the
        // same range.
        lucky = LuckyRoll();
        canRandomize = true;
        randomDisplayDelay = kRollStartDelay;
    }
}

void EgiptBonusController::Take() {
    // The prize is paid once, and never while a roll is still drawing.
    if (!canTake || canRandomize) return;
    canTake = canRisk = false;
    GiveReward(rand);
    Game::currentTheme = Themes::Egypt;
    platform::World::Current().scenes().LoadScene("Game Play");
}

void EgiptBonusController::GiveReward(int32_t reward) { PayBonusPrize(reward, coinsDisplay.get()); }

}  // namespace game
