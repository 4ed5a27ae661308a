#include "lobby/click_blocker.h"

#include "lobby/pointer_target.h"
#include "platform/input/input.h"
#include "platform/log/log.h"
#include "platform/scene/world.h"

namespace game {

void ClickBlocker::Update() {
    // Only presses are logged: a line for every frame the pointer rests on a
    // control would fill the log while nothing happens.
    if (!platform::World::Current().input().GetMouseButtonDown()) return;
    if (IsPointerOverUiElement()) {
        platform::Log::Info("Pointer over UI element, clicks blocked.");
        return;
    }
    if (platform::BoxCollider* hit = ColliderUnderPointer()) platform::Log::Info("Clicked on " + hit->gameObject()->name());
}

}  // namespace game
