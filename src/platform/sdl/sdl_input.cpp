/*
 * Empties SDL's event queue on each Poll and appends the translated events to the caller's list in
 * the order they came. Pointer positions go from window coordinates to renderer output pixels and
 * then through the letterbox, and ToWindow takes the same path backwards. Both sizes and the
 * letterbox are read afresh at each conversion, so a resized window needs no extra call. The
 * tracked finger is the one thing remembered from one Poll to the next.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL2/SDL.h>

#include <algorithm>

namespace platform::sdl {
namespace {

// Works on SDL keycodes, which follow the user's keyboard layout, not the key's position. Poll
// drops a key that comes back as None, so a new key needs a case here before the game can see it.
KeyCode MapKey(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_F11: return KeyCode::F11;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_a: return KeyCode::A;
        case SDLK_b: return KeyCode::B;
        case SDLK_m: return KeyCode::M;
        case SDLK_n: return KeyCode::N;
        case SDLK_p: return KeyCode::P;
        case SDLK_r: return KeyCode::R;
        case SDLK_t: return KeyCode::T;
        case SDLK_PLUS:
        // SDL reports the unshifted key, so where plus is typed as Shift and =, the press arrives
        // as SDLK_EQUALS.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS: return KeyCode::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return KeyCode::Minus;
        case SDLK_1:
        case SDLK_KP_1: return KeyCode::Digit1;
        case SDLK_2:
        case SDLK_KP_2: return KeyCode::Digit2;
        case SDLK_3:
        case SDLK_KP_3: return KeyCode::Digit3;
        case SDLK_4:
        case SDLK_KP_4: return KeyCode::Digit4;
        case SDLK_5:
        case SDLK_KP_5: return KeyCode::Digit5;
        case SDLK_6:
        case SDLK_KP_6: return KeyCode::Digit6;
        case SDLK_7:
        case SDLK_KP_7: return KeyCode::Digit7;
        case SDLK_8:
        case SDLK_KP_8: return KeyCode::Digit8;
        case SDLK_9:
        case SDLK_KP_9: return KeyCode::Digit9;
        default: return KeyCode::None;
    }
}

}  // namespace

SdlInput::SdlInput(SDL_Window* window, SDL_Renderer* renderer, std::function<Letterbox()> letterbox)
    : window_(window), renderer_(renderer), letterbox_(std::move(letterbox)) {}

void SdlInput::ToLogical(float wx, float wy, float& lx, float& ly) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Letterbox b = letterbox_();
    // The window and the output differ in size on high-density displays: with a window 600 wide
    // and an output 1200 wide, wx = 300 becomes output pixel 600 before the letterbox is undone.
    // The max keeps a zero size from dividing.
    lx = b.ToLogicalX(wx * static_cast<float>(ow) / std::max(1, ww));
    ly = b.ToLogicalY(wy * static_cast<float>(oh) / std::max(1, wh));
}

void SdlInput::ToWindow(float lx, float ly, float& wx, float& wy) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    const Letterbox b = letterbox_();
    // The letterbox comes first here because it yields output pixels: output pixel 600 of 1200
    // lands at 300 in a window 600 wide.
    wx = b.ToOutputX(lx) * static_cast<float>(ww) / std::max(1, ow);
    wy = b.ToOutputY(ly) * static_cast<float>(wh) / std::max(1, oh);
}

// Adds to `out` without clearing it, so events already there stay in front.
void SdlInput::Poll(std::vector<InputEvent>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        InputEvent ev{InputEvent::Type::PointerMove};
        switch (e.type) {
            case SDL_QUIT: out.push_back({InputEvent::Type::Quit}); break;
            case SDL_APP_WILLENTERBACKGROUND: out.push_back({InputEvent::Type::Minimized}); break;
            case SDL_APP_DIDENTERFOREGROUND: out.push_back({InputEvent::Type::Restored}); break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_LOST: out.push_back({InputEvent::Type::FocusLost}); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED: out.push_back({InputEvent::Type::FocusGained}); break;
                    case SDL_WINDOWEVENT_MINIMIZED: out.push_back({InputEvent::Type::Minimized}); break;
                    case SDL_WINDOWEVENT_RESTORED: out.push_back({InputEvent::Type::Restored}); break;
                    // SDL also sends SDL_QUIT when the last window closes, so one click on the
                    // close button can give two Quit events.
                    case SDL_WINDOWEVENT_CLOSE: out.push_back({InputEvent::Type::Quit}); break;
                    default: break;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as fingers; the mouse copies SDL makes of them are ignored.
                if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                ev.type = e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp;
                ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y), ev.x, ev.y);
                out.push_back(ev);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), ev.x, ev.y);
                // The type is still the PointerMove set when `ev` was made. Moves are reported
                // whether or not a button is held.
                out.push_back(ev);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // The first finger down claims the pointer, and -1 means that none has it.
                if (e.type == SDL_FINGERDOWN && finger_ < 0) finger_ = static_cast<long long>(e.tfinger.fingerId);
                // Other fingers are ignored while one is tracked. A second finger still down when
                // the first lifts does not take over; the next new touch does.
                if (static_cast<long long>(e.tfinger.fingerId) != finger_) break;
                int ww = 1, wh = 1;
                SDL_GetWindowSize(window_, &ww, &wh);
                ev.type = e.type == SDL_FINGERDOWN ? InputEvent::Type::PointerDown
                          : e.type == SDL_FINGERUP ? InputEvent::Type::PointerUp
                                                   : InputEvent::Type::PointerMove;
                // SDL gives touch positions as fractions of the window, so they are scaled to
                // window coordinates first: 0.5 in a window 800 wide is 400.
                ToLogical(e.tfinger.x * ww, e.tfinger.y * wh, ev.x, ev.y);
                out.push_back(ev);
                // Released only after the lift has passed the check above and been reported, so
                // that each tracked touch ends in a PointerUp.
                if (e.type == SDL_FINGERUP) finger_ = -1;
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                ev.key = MapKey(e.key.keysym.sym);
                // A held key gives a single KeyDown, since SDL's repeats are dropped here;
                // repeated characters still come through SDL_TEXTINPUT.
                if (ev.key == KeyCode::None || (e.type == SDL_KEYDOWN && e.key.repeat)) break;
                ev.type = e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp;
                ev.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
                out.push_back(ev);
                break;
            }
            case SDL_TEXTINPUT:
                ev.type = InputEvent::Type::Text;
                // SDL delivers UTF-8, and one event may hold several bytes or characters.
                ev.text = e.text.text;
                out.push_back(ev);
                break;
            default: break;
        }
    }
}

}  // namespace platform::sdl
