/*
 * Hands the address to SDL_OpenURL, where 0 means success; a failure is logged and returned as
 * false.
 */
#include "platform/sdl/sdl_url_opener.h"

#include <SDL2/SDL.h>

#include "platform/log/log.h"

namespace platform::sdl {

bool SdlUrlOpener::Open(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open " + url + ": " + SDL_GetError());
    return false;
}

}  // namespace platform::sdl
