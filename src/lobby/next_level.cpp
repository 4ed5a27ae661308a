/*
 * Exposes scene steps worked out from the active scene's build index when pressed, so the same
 * component fits any scene.
 */
#include "lobby/next_level.h"

#include "platform/scene/world.h"

namespace game {

next_level::next_level() {
    Expose("next_levl", [this] { next_levl(); });
    Expose("back_levl", [this] { back_levl(); });
    Expose("scene_name", [this] { scene_name(); });
}

void next_level::next_levl() {
    auto& scenes = platform::World::Current().scenes();
    // From build index 2 this asks for 3, and back_levl asks for 1. Neither checks the range here,
    // so from the first scene back_levl asks for -1.
    scenes.LoadScene(scenes.GetActiveScene().buildIndex + 1);
}

void next_level::back_levl() {
    auto& scenes = platform::World::Current().scenes();
    scenes.LoadScene(scenes.GetActiveScene().buildIndex - 1);
}

void next_level::scene_name() { platform::World::Current().scenes().LoadScene(0); }

}  // namespace game
