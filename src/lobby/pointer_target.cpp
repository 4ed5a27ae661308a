/*
 * Answers what is under the pointer by picking a collider at the mouse position; the control test
 * builds on that pick.
 */
#include "lobby/pointer_target.h"

#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/toggle.h"

namespace game {

platform::BoxCollider* ColliderUnderPointer() {
    platform::World& world = platform::World::Current();
    const platform::Vector3 p = world.input().mousePosition();
    return world.PickCollider(p.x, p.y);
}

bool IsPointerOverUiElement() {
    platform::BoxCollider* hit = ColliderUnderPointer();
    // With nothing under the pointer the answer is false; a control is recognised only if the
    // picked collider leads to a Button or Toggle component.
    return hit && (hit->GetComponent<platform::Button>() || hit->GetComponent<platform::Toggle>());
}

}  // namespace game
