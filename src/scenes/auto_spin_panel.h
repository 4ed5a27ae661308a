#pragma once
// The machine's autospin: its dialog (how many spins, and when to stop) and
// the HUD buttons that open it and turn turbo on and off.
#include <string>

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace scenes {

/// Builds the autospin (its dialog hidden, on the popup layer) and its HUD
/// button under `hud`, which it returns; `spinButton` is the HUD's spin
/// control, whose caption shows the spins left; `buttonPicture` is the picture
/// of the top bar button, in the machine's skin.
platform::GameObject* BuildAutoSpin(platform::Transform* hud, platform::GameObject* spinButton,
                                    const std::string& buttonPicture);

}  // namespace scenes
