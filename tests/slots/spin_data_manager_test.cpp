// The spin-count store: one copy across scene loads, the count kept in the
// preference store only.
#include <gtest/gtest.h>

#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"
#include "scenes/game_world_reset.h"
#include "slots/spin_data_manager.h"

namespace {

TEST(SpinDataManagerTest, OneCopySurvivesSceneLoadsAndKeepsTheCountInTheStore) {
    platform::World world;
    scenes::ResetGameWorld();
    // Both scenes build their own holder, so loading the second one brings a rival copy into the
    // world.
    world.scenes().Register("First", 0, [] { platform::World::Current().CreateGameObject("Spin Data")->AddComponent<game::SpinDataManager>(); });
    world.scenes().Register("Second", 1, [] { platform::World::Current().CreateGameObject("Spin Data")->AddComponent<game::SpinDataManager>(); });
    world.scenes().LoadScene("First");
    world.Frame(world.fixedStep());
    game::SpinDataManager* first = game::SpinDataManager::Instance.get();
    ASSERT_NE(first, nullptr);

    first->SetSpinCount(first->SpinCount() + 1);
    first->SetSpinCount(first->SpinCount() + 1);
    // Two increments from an empty store give 2, so an absent key must read as 0. The fallback of
    // -1 keeps a missing key from passing as a count.
    EXPECT_EQ(world.prefs().GetInt("SpinCount", -1), 2);

    world.scenes().LoadScene("Second");
    world.Frame(world.fixedStep());
    // The scene is built after the first frame, so the newcomer needs this second one to start and
    // give way.
    world.Frame(world.fixedStep());
    EXPECT_EQ(game::SpinDataManager::Instance.get(), first);
    EXPECT_EQ(world.FindObjectsOfType<game::SpinDataManager>().size(), 1u);

    world.prefs().SetInt("SpinCount", 7);  // no copy in memory
    EXPECT_EQ(first->SpinCount(), 7);
    first->ResetSpinCount();
    // Reading 0 rather than -1 shows that the reset writes the key instead of deleting it.
    EXPECT_EQ(world.prefs().GetInt("SpinCount", -1), 0);
}

}  // namespace
