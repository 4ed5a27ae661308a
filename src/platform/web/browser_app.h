#pragma once
// The browser front end: runs a game world in the page's canvas with the SDL
// backends, one frame per animation frame of the browser (the page keeps
// control between frames, so nothing may block). The data folder is kept in
// the browser's storage: it is loaded before the world is made and copied
// back after every save of the preference store.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class World;
class PictureLibrary;
class ClipLibrary;
}  // namespace platform

namespace platform::web {

/// Makes the world; on failure returns null with the reason in `why`.
using WorldFactory = std::function<std::unique_ptr<World>(std::string& why)>;

/// Starts the game and returns at once; the browser then calls the frames.
/// `makeWorld` runs once the data folder is loaded; a null world ends the
/// start, and the page shows its reason (ShowStartFailure). With `still`, the world
/// made (a scenario has played it) is only drawn as it stands, once, and then
/// quits: the page keeps showing that frame, as a screenshot of it would; its
/// data folder is then kept in the page's memory only, never in the
/// browser's storage.
void RunInBrowser(const std::string& dataDir, WorldFactory makeWorld, const PictureLibrary& pictures,
                  const ClipLibrary& clips, bool still = false);

/// Shows on the page, in place of the game, why the game could not start
/// (a bad option in the page's address, a scenario that stopped); also logged.
void ShowStartFailure(const std::string& why);

/// The running world, or nullptr before it is made.
World* RunningWorld();

/// Converts a logical screen point of the running world to a point of the
/// page's canvas in CSS pixels. False when no world is running.
bool ScreenToCanvas(float x, float y, float& cx, float& cy);

}  // namespace platform::web
