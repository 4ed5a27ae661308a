#pragma once
// BrowserClipboard: the share text goes to the system clipboard through the
// browser (the page must have the focus, which a press in the game gives).
// The browser reads the clipboard only asynchronously and with a prompt, so
// GetText answers the text this game put there last.
#include "platform/services/clipboard.h"

namespace platform::web {

class BrowserClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace platform::web
