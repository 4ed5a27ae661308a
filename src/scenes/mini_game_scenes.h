#pragma once
// The two mini games of the lobby: "Ladder Game" and "Area Capture Game". Each
// is a full-screen panel with a back control (and Escape) to "Main Menu".
namespace scenes {

void BuildLadderScene();
void BuildAreaCaptureScene();

}  // namespace scenes
