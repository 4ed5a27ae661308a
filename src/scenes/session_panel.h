#pragma once
// The machine's session figures: their panel (hidden, on the popup layer)
// and the top-bar button that opens it.
namespace platform {
class Transform;
}  // namespace platform

namespace scenes {

void BuildSessionFigures(platform::Transform* hud);

}  // namespace scenes
