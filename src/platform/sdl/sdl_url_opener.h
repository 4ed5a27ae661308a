#pragma once
// SdlUrlOpener: opens an address with the desktop's handler (the browser, the
// e-mail program) through SDL, installed while the game has a window.
#include "platform/services/url_opener.h"

namespace platform::sdl {

class SdlUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform::sdl
