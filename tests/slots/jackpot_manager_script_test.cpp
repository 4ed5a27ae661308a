// The progressive jackpot: pools growing with a settable clock, the win and
// its confirmation, the single surviving manager and the pool displays.
#include "core/format_thousands.h"
#include "slots/jackpot_manager_script.h"

#include <cmath>
#include <memory>

#include "core/game.h"
#include "lobby/coins_update.h"
#include "platform/clock/clock.h"
#include "platform/prefs/prefs_store.h"
#include "slots/update_jackpot.h"
#include "slots/update_jackpot_in_game_play.h"
#include "support/game_world_test.h"

namespace {

using game::JackpotManagerScript;
using game::Rooms;
using platform::DateTime;
using platform::GameObject;

// Handed to the manager as restartMin, so an expected pool is this plus the whole seconds since
// its room's stored start: 3600 seconds give 13600.
constexpr int32_t kBase = 10000;

class JackpotTest : public testing_support::GameWorldTest {
protected:
    const DateTime start{2025, 3, 1, 12, 0, 0};
    // Borrowed from the world, which owns the clock. It has to be fetched again after each
    // SetClock, or a test would keep driving the replaced clock.
    platform::Clock* clock = nullptr;

    void SetUp() override {
        world.SetClock(std::make_unique<platform::Clock>(platform::Clock::Fixed(start, platform::TimeZone::Fixed(60))));
        clock = &world.clock();
    }
    JackpotManagerScript* MakeManager(const std::string& name = "Jackpot Manager") {
        world.BeginBatch();
        GameObject* go = world.CreateGameObject(name);
        auto* manager = go->AddComponent<JackpotManagerScript>();
        manager->restartMin = kBase;
        // The panel hangs below the manager's object, so it shares the manager's fate when scenes
        // change. OneManagerSurvivesSceneLoads depends on this.
        GameObject* panel = world.CreateGameObject("Congrats", go->transform());
        panel->SetActive(false);
        manager->congrassPannel = panel;
        manager->congrassText = world.CreateGameObject("Congrats Text", panel->transform())->AddComponent<platform::Text>();
        // The win amount is expected to be appended to this text, so it serves as a prefix.
        manager->congrassText->text = "You won ";
        world.EndBatch();
        return manager;
    }
    // Both key builders must match the keys the manager itself uses, because the tests plant start
    // times and read pools directly in the preferences.
    std::string StartKey(Rooms r) { return "JACKPOT_START" + std::string(game::RoomName(r)); }
    std::string CoinsKey(Rooms r) { return "JACKPOT_COINS" + std::string(game::RoomName(r)); }
    void SetStart(Rooms r, const DateTime& when) { world.prefs().SetString(StartKey(r), clock->ToBinaryText(when)); }
    // The default of -1 keeps a pool that was never stored apart from one stored as 0 or at the
    // base.
    int Stored(Rooms r) { return world.prefs().GetInt(CoinsKey(r), -1); }
    static Rooms Room(int i) { return static_cast<Rooms>(i); }
};

TEST_F(JackpotTest, FirstLaunchStartsEveryRoomNowAtTheBase) {
    JackpotManagerScript* manager = MakeManager();
    Frames(1);
    // One room's text is the reference for all rooms, so the loop also proves that a first launch
    // gives them the identical start time.
    const std::string now = world.prefs().GetString(StartKey(Rooms::Casino));
    DateTime parsed;
    ASSERT_TRUE(clock->ParseBinaryText(now, parsed));
    // A minus sign is 45 in ASCII and '1' is 49, so a leading minus passes the comparison.
    EXPECT_LT(now.front(), '1');  // a local time: negative text
    for (int i = 0; i < game::kRoomCount; ++i) {
        EXPECT_EQ(world.prefs().GetString(StartKey(Room(i))), now);
        EXPECT_EQ(Stored(Room(i)), kBase);
        EXPECT_EQ(manager->Pool(Room(i)), kBase);
    }
}

TEST_F(JackpotTest, PoolsGrowOneCoinPerSecondAlsoWhileClosed) {
    for (int i = 0; i < game::kRoomCount; ++i) SetStart(Room(i), start.AddSeconds(-3600));
    JackpotManagerScript* manager = MakeManager();
    Frames(1);
    EXPECT_EQ(Stored(Rooms::Egypt), kBase + 3600);
    // One day adds 86400 coins to the 13600 already there, which makes 100000.
    clock->Advance(24 * 3600.0);  // the game stays closed for a day
    Frames(1);
    for (int i = 0; i < game::kRoomCount; ++i) EXPECT_EQ(Stored(Room(i)), kBase + 3600 + 24 * 3600);
    clock->SetNow(start.AddSeconds(-7200));  // the device clock set back
    Frames(1);
    // The start now lies 3600 seconds in the future, so the pool drops to 6400. It is not held at
    // restartMin.
    EXPECT_EQ(manager->Pool(Rooms::Farm), kBase - 3600);
}

TEST_F(JackpotTest, EveryPoolIsStoredAndShownInTheFrameItsSecondPassesAlsoAfterANewClock) {
    // Two phases of the second: Egypt restarted half a second after the others.
    for (int i = 0; i < game::kRoomCount; ++i) SetStart(Room(i), start.AddSeconds(-10));
    // With this offset Egypt's pool steps half a second apart from the others, so an update
    // triggered by one room's step alone would miss it.
    SetStart(Rooms::Egypt, start.AddSeconds(-9.5));
    JackpotManagerScript* manager = MakeManager();
    world.BeginBatch();
    GameObject* go = world.CreateGameObject("Jackpot Text");
    auto* display = go->AddComponent<game::UpdateJackpot>();
    display->texMesh = go->AddComponent<platform::TextMesh>();
    display->room = Rooms::Egypt;
    world.EndBatch();
    // Reads the clock through the reference capture, so it follows the pointer when another clock
    // is installed below. Truncation drops the part second: 9.5 seconds give 10009, not 10010.
    auto expect = [&](const DateTime& started) {
        return static_cast<int32_t>(kBase + std::trunc(clock->Now().SecondsSince(started)));
    };
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        SCOPED_TRACE(frame);
        // Checked after every single frame, since a pool that lags by one frame would go unnoticed
        // if only the last frame were compared.
        ASSERT_EQ(Stored(Rooms::Casino), expect(start.AddSeconds(-10)));
        ASSERT_EQ(Stored(Rooms::Egypt), expect(start.AddSeconds(-9.5)));
        ASSERT_EQ(display->texMesh->text, game::FormatThousands(Stored(Rooms::Egypt)));
    }
    // Another clock takes over (a scenario sets the date): the pools follow it in the next frame.
    world.SetClock(std::make_unique<platform::Clock>(
        platform::Clock::Fixed(start.AddSeconds(3600), platform::TimeZone::Fixed(60))));
    clock = &world.clock();
    Frames(1);
    EXPECT_EQ(Stored(Rooms::Casino), expect(start.AddSeconds(-10)));
    // Casino started 3610 seconds before the new clock's time, so this fails if the pool still
    // follows the old clock.
    EXPECT_GT(Stored(Rooms::Casino), kBase + 3600);
    EXPECT_EQ(manager->Pool(Rooms::Egypt), Stored(Rooms::Egypt));
}

TEST_F(JackpotTest, WinRestartsOnlyItsRoomAndTheConfirmCreditsThroughTheCoinDisplay) {
    for (int i = 0; i < game::kRoomCount; ++i) SetStart(Room(i), start.AddSeconds(-500));
    JackpotManagerScript* manager = MakeManager();
    world.BeginBatch();
    GameObject* display = world.CreateGameObject("Coins");
    // The credit goes through this component, so it has to exist before the win is confirmed.
    display->AddComponent<game::CoinsUpdate>()->texMesh = display->AddComponent<platform::TextMesh>();
    world.EndBatch();
    game::Game::noOfCoinsLeft = 2000;
    Frames(1);

    manager->JackPotWin(Rooms::Egypt);
    // The win is fixed at 10500 when it happens. The pool restarts at once and no longer holds
    // that amount.
    EXPECT_EQ(manager->currentWin, kBase + 500);
    EXPECT_TRUE(manager->congrassPannel->activeSelf());
    EXPECT_EQ(manager->congrassText->text, "You won " + game::FormatThousands(kBase + 500));
    clock->Advance(60);
    Frames(1);
    // Sixty seconds after the win Egypt has regrown to 10060, while rooms that were not won carry
    // on to 10560.
    EXPECT_EQ(Stored(Rooms::Egypt), kBase + 60);
    EXPECT_EQ(Stored(Rooms::Casino), kBase + 560);
    EXPECT_EQ(Stored(Rooms::Zoombie), kBase + 560);

    // Goes through the lookup by name, so the handler must stay reachable under exactly this
    // string. The direct call further down covers the plain method.
    ASSERT_TRUE(manager->CallByName("OkButtonInCongrass"));
    EXPECT_FALSE(manager->congrassPannel->activeSelf());
    // The credit is the 10500 held in currentWin, not the 10060 now in the pool, so the total is
    // 12500.
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2000 + kBase + 500);
    EXPECT_EQ(world.prefs().GetInt("Coins Left"), 2000 + kBase + 500);

    // Without a coin display the jackpot is shown but not credited.
    platform::Destroy(display);
    // Gives the destroyed display a frame to go away before the next win.
    Frames(1);
    manager->JackPotWin(Rooms::Casino);
    manager->OkButtonInCongrass();
    EXPECT_EQ(game::Game::noOfCoinsLeft, 2000 + kBase + 500);
}

TEST_F(JackpotTest, OneManagerSurvivesSceneLoads) {
    // The builder runs on every load, so the second load creates a rival manager next to the
    // surviving one.
    world.scenes().Register("Game Play", 1, [this] { MakeManager("Second Manager"); });
    world.scenes().LoadScene("Game Play");
    Frames(1);
    JackpotManagerScript* first = JackpotManagerScript::instance.get();
    ASSERT_NE(first, nullptr);
    world.scenes().LoadScene("Game Play");
    // Leaves the duplicate a few frames to remove itself before the managers are counted.
    Frames(3);
    EXPECT_EQ(JackpotManagerScript::instance.get(), first);
    EXPECT_EQ(world.FindObjectsOfType<JackpotManagerScript>().size(), 1u);
    EXPECT_NE(first->congrassPannel.get(), nullptr);  // its panel survives with it
}

TEST_F(JackpotTest, MissingOrUnreadableStartKeyRestartsThatRoomNow) {
    for (int i = 0; i < game::kRoomCount; ++i) SetStart(Room(i), start.AddSeconds(-100));
    world.prefs().SetString(StartKey(Rooms::Witch), "not a time");
    // A missing key and an unreadable text must end alike, with that room at the base and the
    // other rooms keeping their 100 seconds.
    world.prefs().DeleteKey(StartKey(Rooms::Vegas));
    MakeManager();
    Frames(1);
    EXPECT_EQ(Stored(Rooms::Casino), kBase + 100);
    EXPECT_EQ(Stored(Rooms::Witch), kBase);
    EXPECT_EQ(Stored(Rooms::Vegas), kBase);
    DateTime parsed;
    // The bad text must also be overwritten with a readable time, or the room would start again at
    // each later read.
    EXPECT_TRUE(clock->ParseBinaryText(world.prefs().GetString(StartKey(Rooms::Witch)), parsed));

    // The store cleared under a running manager: every room starts again.
    clock->Advance(30);
    world.prefs().DeleteAll();
    Frames(1);
    for (int i = 0; i < game::kRoomCount; ++i) {
        EXPECT_TRUE(world.prefs().HasKey(StartKey(Room(i))));
        // Casino would stand at 10130 if its old start were still in use. The base shows that the
        // cleared store wins over earlier values.
        EXPECT_EQ(Stored(Room(i)), kBase);
    }
}

// The Zombie theme overrides the configured room and shows the Zoombie pool, 10002. Under Retro
// the configured room decides, so Casino gives 10001.
TEST_F(JackpotTest, DisplaysShowTheirRoomWhileEnabled) {
    SetStart(Rooms::Casino, start.AddSeconds(-1));
    SetStart(Rooms::Zoombie, start.AddSeconds(-2));
    MakeManager();
    struct Case {
        game::Themes theme;
        Rooms configured;
        int32_t expected;
    };
    for (const Case c : {Case{game::Themes::Zombie, Rooms::Casino, kBase + 2},
                         Case{game::Themes::Retro, Rooms::Zoombie, kBase + 2},
                         Case{game::Themes::Retro, Rooms::Casino, kBase + 1}}) {
        game::Game::currentTheme = c.theme;
        world.BeginBatch();
        GameObject* go = world.CreateGameObject("Jackpot Text");
        auto* display = go->AddComponent<game::UpdateJackpotInGamePlay>();
        display->texMesh = go->AddComponent<platform::TextMesh>();
        display->room = c.configured;
        world.EndBatch();
        Frames(2);
        EXPECT_EQ(display->texMesh->text, game::FormatThousands(c.expected));
        display->SetEnabled(false);
        clock->Advance(10);
        Frames(1);
        EXPECT_EQ(display->texMesh->text, game::FormatThousands(c.expected));  // unsubscribed
        platform::Destroy(go);
        // Takes back the ten seconds so that the next case finds the pools at the values its
        // expectation assumes.
        clock->Advance(-10);
    }
}

}  // namespace
