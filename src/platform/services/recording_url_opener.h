#pragma once
// RecordingUrlOpener: the headless URL opener. It keeps every address asked
// for, in order, so that scenarios and tests can read what would have opened.
#include <string>
#include <vector>

#include "platform/services/url_opener.h"

namespace platform {

class RecordingUrlOpener : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace platform
