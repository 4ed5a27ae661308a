#include "platform/web/browser_url_opener.h"

#include <emscripten.h>

// The new tab gets no handle on the game's page (noopener).
EM_JS(int, slots_open_url, (const char* urlPtr), {
    const url = UTF8ToString(urlPtr);
    try {
        window.open(url, "_blank", "noopener");
        return 1;
    } catch (error) {
        console.error("cannot open " + url + ": " + error);
        return 0;
    }
});

namespace platform::web {

bool BrowserUrlOpener::Open(const std::string& url) {
    // Only web and mail addresses: anything else (javascript:, data:) would run in the page.
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0 && url.rfind("mailto:", 0) != 0) return false;
    return slots_open_url(url.c_str()) != 0;
}

}  // namespace platform::web
