#pragma once
// LobbyTest: a headless world with every scene registered, in which the
// "Main Menu" scene is opened as the player finds it (seeded, a fixed clock,
// the network reachable). Tests press objects by name and read the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/game.h"
#include "lobby/main_screen.h"
#include "platform/prefs/prefs_store.h"
#include "platform/services/network_reachability.h"
#include "support/scene_harness.h"

namespace testing_support {

class LobbyTest : public ::testing::Test {
protected:
    SceneHarness h;
    platform::World& world = h.world;
    platform::PrefsStore& prefs = h.world.prefs();

    LobbyTest() {
        world.services().Set<platform::NetworkReachability>(
            std::make_shared<platform::FixedReachability>(platform::Reachability::ReachableViaLocalAreaNetwork));
    }

    /// Opens the lobby and runs until its components have started; the
    /// reminder question of a first start is answered.
    void OpenLobby() {
        world.scenes().LoadScene("Main Menu");
        h.Frames(3);
        AnswerReminderQuestion(world);
    }
    std::string ActiveScene() const { return world.scenes().GetActiveScene().name; }
    /// Presses a control and fails the test when the player could not have pressed it.
    void Tap(const std::string& name) { ASSERT_TRUE(h.Press(name)) << "'" << name << "' cannot be pressed"; }
    /// The balance, in memory and saved (a lobby that closes saves what it holds).
    void SetBalance(int32_t coins) {
        game::Game::noOfCoinsLeft = coins;
        prefs.SetInt("Coins Left", coins);
    }
    /// The shown rank: saved so that the lobby opens with it.
    void SaveShownRank(int shown) { prefs.SetInt("UserRank", shown - 1); }
};

}  // namespace testing_support
