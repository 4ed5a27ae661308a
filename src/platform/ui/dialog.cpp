#include "platform/ui/dialog.h"

#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/ui/box_collider.h"

namespace platform {

Dialog* Dialog::Topmost(World& world) {
    // A dialog's overlay takes every press: what the middle of the screen
    // would press belongs to the topmost one, if any is open.
    BoxCollider* hit = world.PickCollider(static_cast<float>(world.screenWidth()) / 2,
                                          static_cast<float>(world.screenHeight()) / 2);
    for (Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent())
        if (auto* dialog = t->gameObject()->GetComponent<Dialog>()) return dialog;
    return nullptr;
}

}  // namespace platform
