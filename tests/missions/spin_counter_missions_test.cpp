// The five spin missions: progress shown when the panel opens, one collection
// a day each, everything over at the first frame of a new local day.
#include "missions/day_fixture.h"
#include "missions/mission_reward.h"
#include "missions/spin_counter_missions.h"
#include "platform/ui/sprite_renderer.h"
#include "slots/spin_data_manager.h"

namespace {

using game::SpinCounterMissions;
using platform::DateTime;

// Builds a spin counter and a panel with one button and one text per mission. The index in both
// vectors is the mission number that OnMissionCollected takes.
class SpinMissionsTest : public testing_support::DayFixture {
protected:
    SpinCounterMissions* missions = nullptr;
    platform::GameObject* panel = nullptr;
    std::vector<platform::Button*> buttons;
    std::vector<platform::Text*> texts;

    void Build() {
        auto& w = *world;
        w.BeginBatch();
        w.CreateGameObject("Spin Data")->AddComponent<game::SpinDataManager>();
        panel = w.CreateGameObject("Missions Panel");
        missions = panel->AddComponent<SpinCounterMissions>();
        // Build can run several times in one test, and after a relaunch the old entries would
        // point into a world that is gone.
        buttons.clear();
        texts.clear();
        for (int i = 0; i < SpinCounterMissions::kMissions; ++i) {
            platform::GameObject* b = w.CreateGameObject("Spin Mission " + std::to_string(i), panel->transform());
            b->AddComponent<platform::SpriteRenderer>();
            buttons.push_back(b->AddComponent<platform::Button>());
            // Each mission pays a different amount, 100 for the first and 200 for the second, so
            // the coin total also tells which one paid.
            b->AddComponent<game::MissionReward>()->rewardedAmount = 100 * (i + 1);
            texts.push_back(w.CreateGameObject("Spin Text " + std::to_string(i), panel->transform())->AddComponent<platform::Text>());
            missions->spinMissionButtons.push_back(buttons.back());
            missions->spinMissionTexts.push_back(texts.back());
        }
        w.EndBatch();
        Frames(1);
    }
    // Raises the count one spin at a time through the manager and runs no frame, so neither the
    // clock nor the panel moves. It needs Build first, which creates the manager's instance.
    void Spin(int n) {
        for (int i = 0; i < n; ++i) game::SpinDataManager::Instance->SetSpinCount(game::SpinDataManager::Instance->SpinCount() + 1);
    }
    // Progress is refreshed when the panel becomes active, so it has to be switched off first;
    // activating an active panel would change nothing.
    void ReopenPanel() {
        panel->SetActive(false);
        panel->SetActive(true);
        Frames(1);
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (auto* t : texts) out.push_back(t->text);
        return out;
    }
    std::vector<bool> Unlocked() const {
        std::vector<bool> out;
        for (auto* b : buttons) out.push_back(b->interactable);
        return out;
    }
};

TEST_F(SpinMissionsTest, ProgressShowsWhenThePanelOpensAndEachMissionPaysOnce) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"0/25 Spins", "0/50 Spins", "0/75 Spins", "0/100 Spins", "0/200 Spins"}));
    EXPECT_EQ(Unlocked(), (std::vector<bool>{false, false, false, false, false}));
    Spin(60);
    EXPECT_EQ(texts[0]->text, "0/25 Spins");  // shown the next time the panel opens
    ReopenPanel();
    // The shown count stops at the goal: 60 spins read as 25/25 and 50/50, but as 60/75 where the
    // goal is still ahead.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"25/25 Spins", "50/50 Spins", "60/75 Spins", "60/100 Spins", "60/200 Spins"}));
    EXPECT_EQ(Unlocked(), (std::vector<bool>{true, true, false, false, false}));

    buttons[0]->Press();
    buttons[0]->Press();
    // Direct calls go around the buttons, so the missions must check for themselves: mission 0 is
    // already collected, and mission 2 has 60 of its 75 spins. Only the first press pays, 50000 +
    // 100.
    missions->OnMissionCollected(0);
    missions->OnMissionCollected(2);  // not reached
    EXPECT_EQ(game::Game::noOfCoinsLeft, 50100);
    EXPECT_EQ(texts[0]->text, "Completed");
    EXPECT_EQ(buttons[0]->gameObject()->GetComponent<platform::SpriteRenderer>()->color, (platform::Color{0.5f, 0.5f, 0.5f, 1}));
    ReopenPanel();
    EXPECT_EQ(texts[0]->text, "Completed");
    EXPECT_EQ(texts[1]->text, "50/50 Spins");
}

TEST_F(SpinMissionsTest, ACollectionSurvivesAKillARestartAndAClockSetBack) {
    Launch(DateTime(2026, 12, 24, 10, 0, 0));
    Build();
    // Thirty spins reach the first goal of 25 and leave the second at 30/50, so both a collected
    // and an open mission are carried over the restart.
    Spin(30);
    ReopenPanel();
    buttons[0]->Press();
    Kill();  // the claim and its coins were saved in one write
    // Both launches use the same store, the second continuing from what the first saved on
    // closing. On the 23rd the date differs from the saved day but lies before it, so neither the
    // collection nor the 30 spins may be reset.
    for (DateTime when : {DateTime(2026, 12, 24, 22, 0, 0), DateTime(2026, 12, 23, 22, 0, 0)}) {
        SCOPED_TRACE(when.DateText());
        Launch(when);
        // Checked before Build, because Launch alone loads the coins from the store.
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50100);
        Build();
        EXPECT_EQ(texts[0]->text, "Completed");
        EXPECT_EQ(texts[1]->text, "30/50 Spins");
        missions->OnMissionCollected(0);
        buttons[0]->Press();
        EXPECT_EQ(game::Game::noOfCoinsLeft, 50100);
        Close();
    }
}

// Takes two ways into the 25th, a midnight passed while running and a launch the next morning, and
// expects the same state from both.
TEST_F(SpinMissionsTest, ANewDayStartsEverythingOverOnceWhetherTheGameRunsOrStarts) {
    for (bool running : {true, false}) {
        SCOPED_TRACE(running ? "midnight while running" : "next launch");
        Launch(DateTime(2026, 12, 24, 23, 59, 30));
        Build();
        Spin(30);
        ReopenPanel();
        buttons[0]->Press();
        if (running) {
            Run(31);  // 00:00:01
            Spin(3);  // spins of the new day's first minute count
            // A further minute of frames on the new day must not reset again, or the three spins
            // just counted would be lost.
            Run(60);
            ReopenPanel();
        } else {
            Close();
            Launch(DateTime(2026, 12, 25, 9, 0, 0));
            Build();
            Spin(3);
            ReopenPanel();
        }
        // The 30 spins of the 24th are gone and only the three made since the reset count.
        EXPECT_EQ(Texts(), (std::vector<std::string>{"3/25 Spins", "3/50 Spins", "3/75 Spins", "3/100 Spins", "3/200 Spins"}));
        // Collected yesterday: open again today; that collection's day stays on record.
        EXPECT_EQ(prefs().GetInt("MissionCompleted_0"), 0);
        EXPECT_EQ(prefs().GetString("MissionCollectedDate_0"), "2026-12-24");
        EXPECT_EQ(prefs().GetString("LastLoginDate"), "2026-12-25");
        ReopenPanel();  // opening again the same day keeps the day's progress
        EXPECT_EQ(prefs().GetInt("SpinCount"), 3);
        // The world is dropped before its store file is removed, so the second pass starts with no
        // saved day or spins.
        Kill();
        std::filesystem::remove(prefsPath);
    }
}

}  // namespace
