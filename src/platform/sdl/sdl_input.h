#pragma once
// SdlInput: the window's events as the engine's input events. Mouse and the
// first finger of a touch screen become the pointer, in logical screen pixels
// (the letterbox of the renderer undone); Escape, Space, Enter, the arrows,
// Backspace, Tab, F11 and the letter keys the game uses become keys; typed
// text arrives as text; losing or gaining focus, minimising and restoring,
// and closing the window become the application events.
#include <functional>

#include "platform/input/input_backend.h"
#include "platform/sdl/letterbox.h"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::sdl {

class SdlInput : public InputBackend {
public:
    /// `letterbox` tells where the logical screen lies in the renderer's output.
    SdlInput(SDL_Window* window, SDL_Renderer* renderer, std::function<Letterbox()> letterbox);
    void Poll(std::vector<InputEvent>& out) override;

    /// Window pixels to logical screen pixels.
    void ToLogical(float wx, float wy, float& lx, float& ly) const;
    /// Logical screen pixels to window pixels (where a click must land).
    void ToWindow(float lx, float ly, float& wx, float& wy) const;

private:
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::function<Letterbox()> letterbox_;
    long long finger_ = -1;  // the touch that drives the pointer
};

}  // namespace platform::sdl
