#pragma once
// WindowMode: whether the game fills the screen or sits in a window. The
// default is a RecordingWindowMode, which only remembers the choice (headless
// runs, scenarios, tests); the window driver installs the one that switches
// its window. Either way the picture keeps its shape: the window driver
// letterboxes it into whatever size the screen or window has.
#include <memory>

namespace platform {

class WindowMode {
public:
    virtual ~WindowMode() = default;
    virtual bool fullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    static std::shared_ptr<WindowMode> MakeDefault();
};

}  // namespace platform
