#pragma once
// RecordingClipboard: the headless clipboard, a text held in memory.
#include "platform/services/clipboard.h"

namespace platform {

class RecordingClipboard : public Clipboard {
public:
    bool SetText(const std::string& text) override;
    std::string GetText() const override { return text_; }

private:
    std::string text_;
};

}  // namespace platform
