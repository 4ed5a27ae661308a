/*
 * Exposes two scene loads: LoadMain ignores `sceneToLoad`, while LoadByName reads it at the moment
 * of the call, so it may be changed beforehand.
 */
#include "lobby/load_s_cene.h"

#include "platform/scene/world.h"

namespace game {

LoadSCene::LoadSCene() {
    Expose("LoadMain", [this] { LoadMain(); });
    Expose("LoadByName", [this] { LoadByName(); });
}

void LoadSCene::LoadMain() { platform::World::Current().scenes().LoadScene("Main Menu"); }

void LoadSCene::LoadByName() { platform::World::Current().scenes().LoadScene(sceneToLoad); }

}  // namespace game
