/*
 * Passes text to the browser's clipboard and keeps a copy of what was handed over.
 */
#include "platform/web/browser_clipboard.h"

#include <emscripten.h>

// 1 means the write was requested; a later refusal reaches only the console.
EM_JS(int, slots_clipboard_write, (const char* textPtr), {
    if (!navigator.clipboard || !navigator.clipboard.writeText) return 0;
    navigator.clipboard.writeText(UTF8ToString(textPtr)).catch((error) => console.error("clipboard: " + error));
    return 1;
});

namespace platform::web {

bool BrowserClipboard::SetText(const std::string& text) {
    if (slots_clipboard_write(text.c_str()) == 0) return false;
    text_ = text;
    return true;
}

}  // namespace platform::web
