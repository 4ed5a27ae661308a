/*
 * Switches the SDL window in and out of desktop full screen, reading the current state back from
 * SDL's window flags rather than storing it.
 */
#include "platform/sdl/sdl_window_mode.h"

#include <SDL2/SDL.h>

#include "platform/log/log.h"

namespace platform::sdl {

bool SdlWindowMode::fullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }

// A refused switch is only logged; since no state is stored, fullScreen() still reports the actual
// mode.
void SdlWindowMode::SetFullScreen(bool on) {
    if (on == fullScreen()) return;
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("cannot switch full screen: ") + SDL_GetError());
}

}  // namespace platform::sdl
