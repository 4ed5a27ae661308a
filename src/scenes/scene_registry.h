#pragma once
// Registers every scene of the game with the world's scene manager, by name
// and build index. The apps and the tests call it once per world.
//
// The scenes are built from the machines' configuration; without an explicit
// one the game's own data folder is read (once per process), and a file that
// fails validation throws a ConfigError from here, before any frame runs.
#include <memory>

#include "scenes/game_data.h"

namespace platform {
class World;
}

namespace scenes {

void RegisterAllScenes(platform::World& world, std::shared_ptr<const GameData> data = GameData::Default());

}  // namespace scenes
