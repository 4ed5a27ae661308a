#pragma once
// SdlWindowMode: switches the game's SDL window between a window and the
// whole desktop (SDL's desktop full screen: no change of display mode, the
// renderer letterboxes the picture into the screen).
#include "platform/services/window_mode.h"

struct SDL_Window;

namespace platform::sdl {

class SdlWindowMode : public WindowMode {
public:
    explicit SdlWindowMode(SDL_Window* window) : window_(window) {}
    bool fullScreen() const override;
    void SetFullScreen(bool on) override;

private:
    SDL_Window* window_;
};

}  // namespace platform::sdl
