#pragma once
// UrlOpener: opens an address (a web page, a store link, a mailto: draft) with
// the desktop's own handler. The default is a RecordingUrlOpener, which opens
// nothing and keeps what it was asked (headless runs, scenarios, tests); the
// window driver installs the desktop one.
#include <memory>
#include <string>

namespace platform {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    /// True when the address was handed to a handler (or recorded).
    virtual bool Open(const std::string& url) = 0;
    static std::shared_ptr<UrlOpener> MakeDefault();
};

}  // namespace platform
