/*
 * Destroys the whole object, not just this component, from Awake.
 */
#include "lobby/destroy_on_load.h"

#include "platform/scene/world.h"

namespace game {

void DestroyOnLoad::Awake() { platform::Destroy(gameObject()); }

}  // namespace game
