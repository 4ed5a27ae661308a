/*
 * Appends each requested address to a list, logs it and reports success without opening anything.
 */
#include "platform/services/recording_url_opener.h"

#include "platform/log/log.h"

namespace platform {

std::shared_ptr<UrlOpener> UrlOpener::MakeDefault() { return std::make_shared<RecordingUrlOpener>(); }

bool RecordingUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    Log::Info("open URL: " + url);
    return true;
}

}  // namespace platform
