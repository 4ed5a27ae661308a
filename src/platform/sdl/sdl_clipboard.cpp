/*
 * Passes text between the game and the desktop through SDL, with a failed copy logged and returned
 * as false.
 */
#include "platform/sdl/sdl_clipboard.h"

#include <SDL2/SDL.h>

#include "platform/log/log.h"

namespace platform::sdl {

bool SdlClipboard::SetText(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    Log::Warning(std::string("cannot copy to the clipboard: ") + SDL_GetError());
    return false;
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    // SDL hands over a string the caller must free, once out has its own copy.
    SDL_free(text);
    return out;
}

}  // namespace platform::sdl
