// The simulated player keeps what it watches on the machine at hand between
// frames: it must follow the machine when a part it watches goes or another
// object takes charge, and never look at what was there before.
#include <gtest/gtest.h>

#include <functional>

#include "apps/support/sim_player.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"
#include "slots/jackpot_manager_script.h"
#include "slots/slot_manager.h"
#include "support/scene_harness.h"

namespace {

using game::Themes;
using testing_support::SceneHarness;

/// Frames of the fixed step, the player acting after each, until `done` or `seconds` of game time.
bool PlayUntil(SceneHarness& h, app::SimPlayer& player, double seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / h.world.fixedStep()); ++i) {
        h.Frames(1);
        player.Act();
        if (done()) return true;
    }
    return false;
}

TEST(SimPlayer, FollowsTheMachineWhenAPartItWatchesIsDestroyed) {
    struct Case {
        const char* part;
        std::function<platform::Object*()> find;
        bool spinsGoOn;  // false: the player can no longer see the controls come back
    };
    const Case cases[] = {
        {"the jackpot's congratulation panel",
         [] { return game::JackpotManagerScript::instance->congrassPannel.get(); }, true},
        {"the spin control's pick area",
         [] { return game::SlotManager::instance->spinButton->GetComponent<platform::BoxCollider>(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        SceneHarness h;
        h.LoadGamePlay(Themes::Casino);
        app::SimPlayer player(25, 4);
        ASSERT_TRUE(PlayUntil(h, player, 60, [&] { return player.tally().spins >= 2; }));
        platform::Object* part = c.find();
        ASSERT_NE(part, nullptr);
        platform::Destroy(part);
        const int64_t spins = player.tally().spins;
        EXPECT_EQ(PlayUntil(h, player, 30, [&] { return player.tally().spins >= spins + 2; }), c.spinsGoOn);
        EXPECT_EQ(player.tally().reloads, 0);
    }
}

TEST(SimPlayer, ConfirmsAJackpotOnlyWithTheManagerInCharge) {
    SceneHarness h;
    h.LoadGamePlay(Themes::Casino);
    app::SimPlayer player(25, 4);
    player.SetSpinning(false);
    ASSERT_TRUE(PlayUntil(h, player, 10, [&] { return player.Idle(); }));
    const platform::Ref<game::JackpotManagerScript> manager = game::JackpotManagerScript::instance;
    manager->congrassPannel->SetActive(true);
    // No manager in charge: nobody to confirm with, though the panel is up.
    game::JackpotManagerScript::instance = {};
    h.Frames(1);
    player.Act();
    EXPECT_EQ(player.tally().jackpots, 0);
    // Back in charge: the open panel is confirmed at once.
    game::JackpotManagerScript::instance = manager;
    h.Frames(1);
    player.Act();
    EXPECT_EQ(player.tally().jackpots, 1);
    EXPECT_FALSE(player.Idle());
    h.Run(0.2);
    EXPECT_FALSE(manager->congrassPannel->activeSelf());
}

}  // namespace
