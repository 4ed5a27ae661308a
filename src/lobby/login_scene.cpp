/*
 * Binds the "Guest" control to a plain scene load; no account state is touched here.
 */
#include "lobby/login_scene.h"

#include "platform/scene/world.h"

namespace game {

LoginScene::LoginScene() { Expose("Guest", [this] { Guest(); }); }

void LoginScene::Guest() { platform::World::Current().scenes().LoadScene("Main Menu"); }

}  // namespace game
