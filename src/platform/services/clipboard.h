#pragma once
// Clipboard: the desktop's copy-and-paste text. The default is a
// RecordingClipboard, which keeps the text in memory (headless runs,
// scenarios, tests); the window driver installs the desktop one.
#include <memory>
#include <string>

namespace platform {

class Clipboard {
public:
    virtual ~Clipboard() = default;
    /// True when the text was put on the clipboard.
    virtual bool SetText(const std::string& text) = 0;
    virtual std::string GetText() const = 0;
    static std::shared_ptr<Clipboard> MakeDefault();
};

}  // namespace platform
