#pragma once
// SdlClipboard: the desktop's clipboard through SDL, installed while the game
// has a window.
#include "platform/services/clipboard.h"

namespace platform::sdl {

class SdlClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::string GetText() const override;
};

}  // namespace platform::sdl
