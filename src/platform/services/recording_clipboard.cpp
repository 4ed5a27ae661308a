/*
 * Keeps the last text set in memory and reports success each time, with no system clipboard
 * involved.
 */
#include "platform/services/recording_clipboard.h"

namespace platform {

std::shared_ptr<Clipboard> Clipboard::MakeDefault() { return std::make_shared<RecordingClipboard>(); }

bool RecordingClipboard::SetText(const std::string& text) {
    text_ = text;
    return true;
}

}  // namespace platform
