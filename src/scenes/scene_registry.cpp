#include "scenes/scene_registry.h"

#include "platform/scene/world.h"
#include "scenes/splash_scene.h"

namespace scenes {

void RegisterAllScenes(platform::World& world) {
    auto& sm = world.scenes();
    sm.Register("Splash", 0, BuildSplashScene);
}

}  // namespace scenes
