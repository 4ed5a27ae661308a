#pragma once
// The "Splash" scene: a title, a loading bar and the camera that shows them.
namespace scenes {

void BuildSplashScene();

}  // namespace scenes
