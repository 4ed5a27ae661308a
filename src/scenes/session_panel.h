#pragma once
// The machine's session figures: their panel (hidden, on the popup layer)
// and the top-bar button that opens it.
#include <string>

namespace platform {
class Transform;
}  // namespace platform

namespace scenes {

/// `buttonPicture` is the picture of the top bar button, in the machine's skin.
void BuildSessionFigures(platform::Transform* hud, const std::string& buttonPicture);

}  // namespace scenes
