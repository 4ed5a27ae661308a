#pragma once
// Registers every scene of the game with the world's scene manager, by name
// and build index. The apps and the tests call it once per world.
namespace platform {
class World;
}

namespace scenes {

void RegisterAllScenes(platform::World& world);

}  // namespace scenes
