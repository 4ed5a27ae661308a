// The game's sounds: a clip for every sound slot and popup the scenes name,
// each audible and peaking below full scale.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/game.h"
#include "platform/scene/world.h"
#include "platform/ui/audio_source.h"
#include "presentation/game_effects.h"
#include "scenes/game_world_reset.h"
#include "scenes/scene_registry.h"
#include "scenes/sound/game_sounds.h"
#include "support/found.h"

namespace {

TEST(GameSoundsTest, EveryClipIsAudibleAndNeverClips) {
    const auto& sounds = scenes::GameSounds();
    // Guards the loop below, which would pass without checking anything if the library were empty.
    ASSERT_GE(sounds.size(), 21u);
    for (const std::string& name : sounds.Names()) {
        const auto* clip = sounds.Find(name);
        EXPECT_GT(clip->seconds(), 0.05f) << name;
        EXPECT_LT(clip->Peak(), 1.0f) << name;   // below 0 dBFS
        // On the same scale where 1.0 is 0 dBFS, a peak of 0.2 is about -14 dBFS.
        EXPECT_GT(clip->Peak(), 0.2f) << name;   // and loud enough to hear
    }
    EXPECT_NE(sounds.Find("music/menu"), nullptr);
    EXPECT_LT(testing_support::Found(sounds.Find("music/menu"), "music/menu").Peak(),
              testing_support::Found(sounds.Find("sfx/bigWinSound"), "sfx/bigWinSound").Peak());  // music under the effects
}

// Collects the clip names from the audio sources of a running machine and its popups, then looks
// each one up in the sound library.
TEST(GameSoundsTest, EverySoundTheMachineNamesHasAClip) {
    platform::World world;
    scenes::ResetGameWorld();
    scenes::RegisterAllScenes(world);
    world.scenes().LoadScene("Game Play");
    world.RunFor(0.1);
    auto* fx = game::GameEffects::instance.get();
    ASSERT_NE(fx, nullptr);
    // The popups' audio sources are not in the world until their templates are instantiated, so
    // this has to come before the search for sources.
    for (const platform::Template* t : {&fx->bigWinPrefeb, &fx->superbigWinPrefeb, &fx->jeckPotPrefeb,
                                        &fx->freeSpinPopupPrefeb, &fx->bonusPopupPrefeb, &fx->spacialWinEffectPrefeb})
        platform::Instantiate(*t, {0, 0, 0});
    // A set counts a clip shared by several sources once; sources with no clip assigned are left
    // out.
    std::set<std::string> clips;
    for (auto* source : world.FindObjectsOfType<platform::AudioSource>(true))
        if (!source->clip.empty()) clips.insert(source->clip);
    // Keeps the lookup below from passing merely because few or no sources were found.
    EXPECT_GE(clips.size(), 26u);
    for (const std::string& c : clips) EXPECT_NE(scenes::GameSounds().Find(c), nullptr) << c;
}

}  // namespace
