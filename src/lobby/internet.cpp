/*
 * Samples reachability once, in Start, and sets the notice from it, so a connection change later
 * in the scene leaves the notice as it was.
 */
#include "lobby/internet.h"

#include "platform/scene/world.h"
#include "platform/services/network_reachability.h"

namespace game {

void Internet::Start() {
    auto reach = platform::World::Current().services().Get<platform::NetworkReachability>().internetReachability();
    GO->SetActive(reach == platform::Reachability::NotReachable);
}

}  // namespace game
