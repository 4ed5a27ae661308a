#pragma once
// BrowserUrlOpener: opens an address in a new tab of the player's browser
// (a mailto: draft goes to the browser's mail handler the same way).
#include "platform/services/url_opener.h"

namespace platform::web {

class BrowserUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
};

}  // namespace platform::web
