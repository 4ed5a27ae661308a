#pragma once
// The machine's out-of-coins panel, shown by the coin display when the balance
// is spent: it sends the player to the lobby, where the bonus coins are.
namespace platform {
class GameObject;
}

namespace scenes {

/// Built hidden, on the popup layer of the machine (centred on x = 50).
platform::GameObject* BuildOutOfCoinsPanel();

}  // namespace scenes
