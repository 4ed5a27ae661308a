/*
 * Steps the splash scene through simulated time: its bar stands at half after two seconds, and the
 * lobby is still unbuilt at about 3.9 seconds and built by 4.1.
 */
#include "lobby/splash.h"

#include <gtest/gtest.h>

#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "support/found.h"

TEST(SplashTest, FillsOverFourSecondsThenLoadsTheLobby) {
    platform::World world;
    scenes::ResetGameWorld();
    bool lobbyBuilt = false;
    scenes::RegisterAllScenes(world);
    // Registered after the real scenes, so this builder, which only sets a flag, runs for "Main
    // Menu".
    world.scenes().Register("Main Menu", 1, [&] { lobbyBuilt = true; });
    world.scenes().LoadScene("Splash");
    world.Frame(world.fixedStep());
    EXPECT_EQ(world.scenes().GetActiveScene().buildIndex, 0);
    auto* bar = testing_support::Found(world.Find("Load Bar"), "Load Bar").GetComponent<platform::Image>();
    world.RunFor(2.0);
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.01f);
    world.RunFor(1.9);
    EXPECT_FALSE(lobbyBuilt);
    world.RunFor(0.2);
    EXPECT_TRUE(lobbyBuilt);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Main Menu");
}
