// Autospin as a player sets it up on the machine: the count, each stop
// condition at its edge, the wins paid at once, and the presses that end it.
#include <gtest/gtest.h>

#include "core/game.h"
#include "platform/prefs/prefs_store.h"
#include "forced_windows.h"
#include "support/scene_harness.h"
#include "slots/column_manager.h"
#include "slots/game_operations.h"
#include "slots/slot_manager.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;
using testing_support::Window;
using testing_support::kFiveOfSymbol0;
using testing_support::kFourScatters;
using testing_support::kLosing;


struct Machine {
    int32_t balance = 50000;
    std::vector<std::pair<std::string, int>> prefs;
    std::shared_ptr<const scenes::GameData> data = scenes::GameData::Default();
};

class AutoSpinTest : public ::testing::Test {
protected:
    std::unique_ptr<SceneHarness> h;

    void Load(const Machine& setup = {}) {
        SceneHarness::Options options;
        options.data = setup.data;
        h.reset();
        h = std::make_unique<SceneHarness>(options);
        h->world.prefs().SetInt("Coins Left", setup.balance);
        for (const auto& [key, value] : setup.prefs) h->world.prefs().SetInt(key, value);
        h->LoadGamePlay(Themes::Farm);
    }
    /// Opens the dialog and presses `count`; the first spin starts at once and rests on `first`.
    void Start(const std::string& count, const Window& first = kLosing) {
        h->Force(first);
        ASSERT_TRUE(h->Press("Autospin Button"));
        h->Run(0.2);
        ASSERT_TRUE(h->Active("Autospin Panel"));
        ASSERT_TRUE(h->Press(count)) << count;
        EXPECT_FALSE(h->Active("Autospin Panel"));
    }
    /// Every further spin rests on `window` until the autospin is over; the
    /// spins charged since the machine came up. `each` runs after every frame.
    int SpinsUntilStopped(const Window& window, double limit = 600,
                          const std::function<void(int)>& each = {}) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (!game::ColumnManager::forcedWindow) game::ColumnManager::forcedWindow = window;
            h->Frames(1);
            if (each) each(Spins());
            const game::SlotManager& slots = *game::SlotManager::instance;
            if (!Running() && !slots.isSpinning && !slots.IsSettling()) break;
        }
        EXPECT_FALSE(Running());
        game::ColumnManager::forcedWindow.reset();
        return Spins();
    }
    /// Spins charged since the machine came up.
    int Spins() const { return h->world.prefs().GetInt("TotalSpendings", 0) / 100; }
    bool Running() const { return game::SlotManager::instance->autoSpinning; }
};

TEST_F(AutoSpinTest, TenSpinsAreTenChargedSpinsAndTheButtonCountsThemDown) {
    Load();
    Start("Autospin 10");
    std::vector<std::string> captions;
    EXPECT_EQ(SpinsUntilStopped(kLosing, 600,
                                [&](int) {
                                    const std::string c = h->Text("Spin Button Caption");
                                    if (captions.empty() || captions.back() != c) captions.push_back(c);
                                }),
              10);
    EXPECT_EQ(captions.front(), "AUTO 9");
    EXPECT_EQ(captions.at(captions.size() - 2), "AUTO 0");
    EXPECT_EQ(h->Text("Spin Button Caption"), "SPIN");
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 10 * 100);
    EXPECT_EQ(h->world.prefs().GetInt("SpinCount", 0), 10);  // they count for the missions
}

TEST_F(AutoSpinTest, ALossLimitStopsBeforeTheSpinThatWouldPassIt) {
    // The first step of the limit is 500: five spins of 100 reach it exactly, a sixth would pass it.
    Load();
    ASSERT_TRUE(h->Press("Autospin Button"));
    h->Run(0.2);
    ASSERT_TRUE(h->Press("Loss Limit Button"));
    EXPECT_EQ(h->world.prefs().GetInt("AutospinLossLimit", 0), 500);
    EXPECT_EQ(h->Text("Loss Limit Text"), "Stop when the balance would fall by more than: 500");
    h->Force(kLosing);
    ASSERT_TRUE(h->Press("Autospin Until Stopped"));
    EXPECT_EQ(SpinsUntilStopped(kLosing), 5);
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 - 500);
}

TEST_F(AutoSpinTest, ABalanceThatCannotPayTheNextSpinStopsIt) {
    for (const auto& [balance, spins] : std::vector<std::pair<int, int>>{{300, 3}, {299, 2}, {99, 0}}) {
        SCOPED_TRACE(balance);
        Load({.balance = balance});
        Start("Autospin Until Stopped");
        EXPECT_EQ(SpinsUntilStopped(kLosing), spins);
        EXPECT_GE(game::Game::noOfCoinsLeft, 0);
    }
}

TEST_F(AutoSpinTest, AWinOfTheLimitOrMoreStopsItAndEveryWinIsPaidAtOnce) {
    // What five of symbol 0 pay on line 1 at the HUD's bet.
    Load();
    h->Force(kFiveOfSymbol0);
    ASSERT_TRUE(h->SpinAndSettle());
    const int32_t pay = game::SlotManager::instance->currentSpinWinningAmount;
    ASSERT_GT(pay, 0);
    for (const auto& [limit, stops] : std::vector<std::pair<int32_t, bool>>{{pay, true}, {pay + 1, false}}) {
        SCOPED_TRACE(limit);
        Load({.prefs = {{"AutospinWinLimit", limit}}});
        Start("Autospin 10", kFiveOfSymbol0);
        bool panelSeen = false;
        const int spins = SpinsUntilStopped(kFiveOfSymbol0, 600, [&](int) {
            panelSeen = panelSeen || game::SlotManager::instance->IsPanelOpen();
        });
        EXPECT_EQ(spins, stops ? 1 : 10);
        EXPECT_FALSE(panelSeen);
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50000 + spins * (pay - 100));
    }
}

TEST_F(AutoSpinTest, FreeSpinsPlayOutAndThenStopItUnlessThePlayerChoseOtherwise) {
    for (bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        Load({.prefs = {{"AutospinStopOnFeature", stop ? 1 : 0}}});
        // The first spin brings four scatters; the rest lose.
        Start("Autospin 10", kFourScatters);
        int freeSpins = 0;
        bool wasFree = false;
        const int spins = SpinsUntilStopped(kLosing, 600, [&](int) {
            const bool free = game::GameOperations::instance->isFreeSpinEnable && game::SlotManager::instance->isSpinning;
            if (free && !wasFree) ++freeSpins;
            wasFree = free;
        });
        ASSERT_GT(freeSpins, 0);
        EXPECT_FALSE(game::GameOperations::instance->isFreeSpinEnable);
        // The free spins are charged as every spin; the autospin's own spins are 1 or 10.
        EXPECT_EQ(spins - freeSpins, stop ? 1 : 10);
    }
}

TEST_F(AutoSpinTest, AProgressiveJackpotStopsItOrIsTakenOnTheWay) {
    auto data = std::make_shared<scenes::GameData>(*scenes::GameData::Default());
    data->machine.probality = 1;  // every spin pays the pool
    for (bool stop : {true, false}) {
        SCOPED_TRACE(stop);
        Load({.prefs = {{"AutospinStopOnJackpot", stop ? 1 : 0}}, .data = data});
        Start("Autospin 10");
        EXPECT_EQ(SpinsUntilStopped(kLosing), stop ? 1 : 10);
        // A jackpot stop leaves its confirmation to the player.
        EXPECT_EQ(h->Active("Jackpot Congratulation"), stop);
        if (stop) {
            ASSERT_TRUE(h->Press("Jackpot OK Button"));
        }
        h->Run(1);
        EXPECT_GT(game::Game::noOfCoinsLeft, 50000);  // the jackpots were paid
    }
}

TEST_F(AutoSpinTest, SpinOrEscapeEndsItAfterTheSpinUnderWay) {
    for (const char* how : {"spin", "escape"}) {
        SCOPED_TRACE(how);
        Load();
        Start("Autospin Until Stopped");
        const int spins = SpinsUntilStopped(kLosing, 600, [&](int done) {
            if (done != 3 || !game::SlotManager::instance->isSpinning || h->Text("Spin Button Caption") == "STOPPING")
                return;
            if (std::string(how) == "spin")
                h->Press("Spin Button");
            else
                h->Key(platform::KeyCode::Escape);
            h->Run(0.2);
        });
        EXPECT_EQ(spins, 3);
        EXPECT_EQ(h->world.scenes().GetActiveScene().name, "Game Play");  // Escape did not leave the machine
    }
}

TEST_F(AutoSpinTest, TheDialogLetsNoPressThroughAndEscapeClosesIt) {
    Load();
    ASSERT_TRUE(h->Press("Autospin Button"));
    h->Run(0.2);
    EXPECT_FALSE(h->Press("Spin Button"));
    h->Key(platform::KeyCode::Space);
    h->Run(0.3);
    EXPECT_EQ(Spins(), 0);
    h->Key(platform::KeyCode::Escape);
    EXPECT_FALSE(h->Active("Autospin Panel"));
    EXPECT_EQ(h->world.scenes().GetActiveScene().name, "Game Play");
    h->Key(platform::KeyCode::A);
    h->Run(0.2);
    EXPECT_TRUE(h->Active("Autospin Panel"));
    ASSERT_TRUE(h->Press("Autospin Close Button"));
    EXPECT_FALSE(h->Active("Autospin Panel"));
}

}  // namespace
