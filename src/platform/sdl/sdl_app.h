#pragma once
// The desktop front end: a window that runs a game world with the SDL
// backends, and offscreen screenshots. The only place that opens SDL windows.
#include <string>

namespace platform {
class World;
class PictureLibrary;
class ClipLibrary;
}  // namespace platform

namespace platform::sdl {

struct WindowOptions {
    std::string title = "Slots";
    bool fullscreen = false;
};

/// True when a real display can be opened (not SDL's dummy or offscreen drivers).
bool SdlDisplayAvailable();

/// Runs the world in a window until the window is closed (or the world asks to
/// quit): real frame time capped at 0.1 s, at most 60 frames per second, events
/// pumped while paused (minimised). On the way out it calls World::Quit, so
/// every component's quit handling runs and the preference store is saved,
/// then puts the headless backends back. Returns 0, or 1 when no window opened.
int RunWindowed(World& world, const PictureLibrary& pictures, const ClipLibrary& clips, const WindowOptions& options = {});

/// Runs the world for `afterSeconds` of game time at its fixed step (with the
/// backends it has; at least one frame when it has run none), then draws one frame with SDL's software renderer into an
/// image of the world's screen size and writes it as a PNG. No display needed.
bool RenderScreenshot(World& world, const PictureLibrary& pictures, const std::string& pngPath, double afterSeconds);

/// Queues a left click at a logical screen point into the running window's
/// events, where a mouse click at that point would arrive (automated play).
/// False when no window is running on this thread.
bool QueueClick(float x, float y);
/// Queues the running window's close request.
bool QueueClose();

}  // namespace platform::sdl
