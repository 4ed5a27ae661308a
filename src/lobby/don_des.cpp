/*
 * Hands its object to the world's DontDestroyOnLoad once, from Start.
 */
#include "lobby/don_des.h"

#include "platform/scene/world.h"

namespace game {

void DonDes::Start() { platform::World::Current().DontDestroyOnLoad(gameObject()); }

}  // namespace game
