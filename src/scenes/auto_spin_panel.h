#pragma once
// The machine's autospin: its dialog (how many spins, and when to stop) and
// the HUD buttons that open it and turn turbo on and off.
namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace scenes {

/// Builds the autospin (its dialog hidden, on the popup layer) and its HUD
/// button under `hud`, which it returns; `spinButton` is the HUD's spin
/// control, whose caption shows the spins left.
platform::GameObject* BuildAutoSpin(platform::Transform* hud, platform::GameObject* spinButton);

}  // namespace scenes
