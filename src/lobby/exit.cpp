/*
 * Quits through one method with two callers: the exposed "Quit" control, and Start, which tests
 * Escape a single time and not every frame.
 */
#include "lobby/exit.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"

namespace game {

Exit::Exit() { Expose("Quit", [this] { Quit(); }); }

void Exit::Start() {
    if (platform::World::Current().input().GetKey(platform::KeyCode::Escape)) Quit();
}

void Exit::Quit() { platform::World::Current().Quit(); }

}  // namespace game
