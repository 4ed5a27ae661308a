// The card gamble: guesses, the history strip and the collect.
#include "bonus/wheel_game.h"

#include "bonus/panel_fixture.h"

namespace panel_test {
namespace {

// Opens the card gamble with a chosen win and predicts each card from a copy of the generator, so
// a test can guess right or wrong on purpose. A prediction holds for the next draw only and must
// be made again after each guess.
class WheelGameTest : public PanelTest {
protected:
    game::WheelGame* gamble = nullptr;
    std::vector<platform::Image*> cards;

    void SetUp() override {
        // The base has to run first: it creates the controller and the spin button that the lines
        // below wire into the gamble.
        PanelTest::SetUp();
        GameObject* panel = MakePanel("Gambling", slots->gamblingCanvas);
        slots->gamblingPanel = panel->transform();
        GameObject* wheelGo = world.CreateGameObject("Gambling Wheel", panel->transform());
        slots->gamblingWheel = wheelGo;
        world.BeginBatch();
        gamble = wheelGo->AddComponent<game::WheelGame>();
        gamble->betLabel = AddText("Bet Label", wheelGo);
        gamble->spinButton = slots->spinButton;
        // The order is the suit numbering that NextSuit returns: 0 spade, 1 heart, 2 club, 3
        // diamond. The red suits are therefore the odd ones, which the tests use as `suit % 2 ==
        // 1`.
        gamble->icons = {"cards/spade", "cards/heart", "cards/club", "cards/diamond"};
        gamble->drawnCard = world.CreateGameObject("Big Card", wheelGo->transform())->AddComponent<platform::SpriteRenderer>();
        gamble->cardBack = "cards/back";
        GameObject* history = world.CreateGameObject("History", wheelGo->transform());
        gamble->historyGo = history;
        for (int i = 0; i < 5; ++i) {
            GameObject* card = world.CreateGameObject("Card " + std::to_string(i), history->transform());
            card->AddComponent<game::HistoryItem>();
            cards.push_back(card->AddComponent<platform::Image>());
        }
        world.EndBatch();
        slots->gamblingCanvas->SetActive(false);
        Frames(1);
    }
    /// Opens the gamble for a spin win of `win`, through the spin controller.
    void Open(int32_t win) {
        slots->currentSpinWinningAmount = win;
        slots->minForGambling = 1;
        // 3e9 lies above INT32_MAX (2,147,483,647), so no int32 win can reach the wheel or the
        // treasure pick and the card gamble opens even for a win of 2,000,000,000.
        slots->minForWheel = slots->minForTeasure = 3e9f;
        slots->startGambling();
        Frames(12);
    }
    /// The suit of the next card drawn.
    int NextSuit() { return NextDraws().Range(0, 4); }
    // Indexes the cards in the order they were created, which stops matching historyItems once a
    // draw has moved a card to the front.
    float X(int card) { return cards[static_cast<size_t>(card)]->transform()->localPosition().x; }
};

// A right colour doubles the stake and a right suit multiplies it by four: 1,000 becomes 2,000,
// then 8,000. The collect adds that stake as it stands, taking 5000 coins to 13000.
TEST_F(WheelGameTest, RightColourThenSuitThenCollectPaysTheStake) {
    game::Game::noOfCoinsLeft = 5000;
    Open(1000);
    EXPECT_EQ(gamble->betLabel->text, "1,000");
    EXPECT_EQ(slots->gamblingPanel->localPosition().y, 0);

    (NextSuit() % 2 == 1) ? gamble->OnClickRed() : gamble->OnClickBlack();
    EXPECT_EQ(gamble->betLabel->text, "2,000");
    // Read only now, because the colour guess has used up a draw and moved the generator on.
    const int suit = NextSuit();
    const char* suitCalls[] = {"OnClickSpade", "OnClickHeart", "OnClickClub", "OnClickDiamond"};
    ASSERT_TRUE(gamble->CallByName(suitCalls[suit]));  // the buttons' bindings by name
    EXPECT_EQ(gamble->betLabel->text, "8,000");

    ASSERT_TRUE(gamble->CallByName("Correct"));
    EXPECT_EQ(game::Game::noOfCoinsLeft, 13000);
    // The collect also stores the new balance, so it is not lost with the static counter.
    EXPECT_EQ(world.prefs().GetInt("Coins Left"), 13000);
    EXPECT_EQ(HudWin(), "8,000");
    EXPECT_EQ(hud->totalCoinText->text, "13,000");
    EXPECT_EQ(LastWin(), 8000);
    EXPECT_EQ(gamble->bet, 0);
    Frames(13);
    EXPECT_EQ(slots->gamblingPanel->localPosition().y, kHidden);
    EXPECT_FALSE(slots->gamblingCanvas->activeSelf());
    EXPECT_TRUE(slots->spinButton->activeSelf());
}

TEST_F(WheelGameTest, TheBigCardShowsTheDrawnCardFaceUpForAMomentAfterEachDraw) {
    Open(1000);
    EXPECT_EQ(gamble->drawnCard->material.mainTexture, "cards/back");
    // The draws come one second apart. A card stays up for more than 1.0 and at most 1.6 seconds,
    // so the first draw's turn back, if it were still pending, would fall before the second check
    // and show the back too early.
    for (int draw = 0; draw < 2; ++draw) {
        const int suit = NextSuit();
        (suit % 2 == 1) ? gamble->OnClickRed() : gamble->OnClickBlack();  // right: no closing
        EXPECT_EQ(gamble->drawnCard->material.mainTexture, gamble->icons[static_cast<size_t>(suit)]) << draw;
        Seconds(1.0);
        EXPECT_EQ(gamble->drawnCard->material.mainTexture, gamble->icons[static_cast<size_t>(suit)]) << draw;
    }
    // The second draw keeps its face the whole moment, then the card turns over.
    Seconds(0.6);
    EXPECT_EQ(gamble->drawnCard->material.mainTexture, "cards/back");
}

TEST_F(WheelGameTest, CollectWithoutGuessPaysTheWholeWin) {
    game::Game::noOfCoinsLeft = 100;
    Open(750);
    gamble->Correct();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 850);
    EXPECT_EQ(HudWin(), "750");
}

// No frame passes between opening and collecting, so the closing slide has to win over the opening
// one that has just begun. Otherwise the panel would be left standing on screen.
TEST_F(WheelGameTest, CollectWhileThePanelSlidesInStillClosesIt) {
    slots->currentSpinWinningAmount = 300;
    slots->minForGambling = 1;
    slots->minForWheel = slots->minForTeasure = 3e9f;
    slots->startGambling();
    gamble->Correct();  // the simulator's policy: collect at once
    Frames(14);
    EXPECT_EQ(slots->gamblingPanel->localPosition().y, kHidden);
    EXPECT_FALSE(slots->gamblingCanvas->activeSelf());
}

// The loss sets the stake to 0 at once, but the collect that closes the panel comes about two
// seconds later, between the checks at 1.9 and 2.1 seconds.
TEST_F(WheelGameTest, WrongGuessLosesAndClosesOnceTwoSecondsLater) {
    game::Game::noOfCoinsLeft = 5000;
    Open(1000);
    (NextSuit() % 2 == 1) ? gamble->OnClickBlack() : gamble->OnClickRed();
    EXPECT_EQ(gamble->betLabel->text, "0");
    // Guesses after the loss still draw, and a collect pressed meanwhile pays (nothing) once.
    gamble->OnClickSpade();
    EXPECT_EQ(gamble->bet, 0);
    Seconds(1.9);
    // Still the fixture's default, so no collect has run up to here.
    EXPECT_EQ(LastWin(), -1);
    EXPECT_TRUE(slots->gamblingCanvas->activeSelf());
    Seconds(0.2);
    EXPECT_EQ(LastWin(), 0);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 5000);
    EXPECT_EQ(HudWin(), "0");
    // Two guesses were made on a lost stake; a second collect left pending would run again after
    // the panel has closed.
    EXPECT_FALSE(gamble->IsInvoking("Correct"));
    Frames(13);
    EXPECT_FALSE(slots->gamblingCanvas->activeSelf());
}

// Positions are 70 apart. After two draws the order is cards 3, 4, 0, 1, 2, with card 3 at -315,
// card 4 at -245 and card 0 at -175.
TEST_F(WheelGameTest, HistoryPutsTheNewestCardAtTheLeftEnd) {
    Open(1000);
    EXPECT_EQ(X(0), -245);
    EXPECT_EQ(X(1), -175);
    const int first = NextSuit();
    // Whether red is right does not matter here: a lost stake still draws and still moves the
    // history.
    gamble->OnClickRed();
    const int second = NextSuit();
    gamble->OnClickRed();
    // Each draw moves the last card to the front; the card at index 1 shows the new suit.
    EXPECT_EQ(gamble->historyItems[1].get(), cards[4]);
    EXPECT_EQ(gamble->historyItems[2].get(), cards[0]);
    EXPECT_EQ(X(4), -245);
    EXPECT_EQ(X(0), -175);
    EXPECT_EQ(X(3), -315);
    // The first draw put card 0 at index 1 and gave it the first suit; the second pushed it to
    // index 2 and gave card 4 the second suit.
    EXPECT_EQ(cards[4]->sprite, gamble->icons[static_cast<size_t>(second)]);
    EXPECT_EQ(cards[0]->sprite, gamble->icons[static_cast<size_t>(first)]);
}

// Twice 2,000,000,000 is 4,000,000,000, beyond an int32, so the stake stops at 2,147,483,647.
// Adding that to 10 coins would overflow as well, and the balance stops at the same limit.
TEST_F(WheelGameTest, DoublingStopsAtTheLargestStake) {
    Open(2'000'000'000);
    (NextSuit() % 2 == 1) ? gamble->OnClickRed() : gamble->OnClickBlack();
    EXPECT_EQ(gamble->bet, INT32_MAX);
    game::Game::noOfCoinsLeft = 10;
    gamble->Correct();
    EXPECT_EQ(game::Game::noOfCoinsLeft, INT32_MAX);
}

}  // namespace
}  // namespace panel_test
