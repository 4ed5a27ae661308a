#pragma once
// The player's icon on the machine: the avatar chosen in the lobby, shown
// below the back button.
namespace scenes {

void BuildGameplayIcon();

}  // namespace scenes
