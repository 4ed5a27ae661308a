#pragma once
// What lies under the pointer, for the diagnostic and colour widgets: the pick
// area the pointer is over, and whether it belongs to a user-interface
// control (a button or a switch) rather than to a scene object.
#include "platform/ui/box_collider.h"

namespace game {

platform::BoxCollider* ColliderUnderPointer();
bool IsPointerOverUiElement();

}  // namespace game
