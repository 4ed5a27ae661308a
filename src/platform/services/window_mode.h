#pragma once
// WindowMode: whether the game fills the screen or sits in a window. The
// default is a RecordingWindowMode, which only remembers the choice (headless
// runs, scenarios, tests); the window driver installs the one that switches
// its window. Either way the picture keeps its shape: the window driver
// letterboxes it into whatever size the screen or window has.
#include <functional>
#include <memory>

#include "platform/scene/wake_list.h"

namespace platform {

class WindowMode {
public:
    virtual ~WindowMode() = default;
    virtual bool fullScreen() const = 0;
    virtual void SetFullScreen(bool on) = 0;
    /// True when the window can also be switched from outside the game (the
    /// window manager): whoever follows the mode looks at it every frame.
    /// A mode that says no wakes its followers at every switch.
    virtual bool SwitchedFromOutside() const { return true; }
    void WakeOnSwitch(Component* owner, std::function<void()> wake) { switchWakes_.Add(owner, std::move(wake)); }
    static std::shared_ptr<WindowMode> MakeDefault();

protected:
    void Switched() { switchWakes_.WakeAll(); }

private:
    WakeList switchWakes_;
};

}  // namespace platform
