#pragma once
// RecordingWindowMode: the headless window mode, a flag held in memory.
#include "platform/services/window_mode.h"

namespace platform {

class RecordingWindowMode : public WindowMode {
public:
    bool fullScreen() const override { return fullScreen_; }
    void SetFullScreen(bool on) override {
        fullScreen_ = on;
        Switched();
    }
    /// Only SetFullScreen switches it.
    bool SwitchedFromOutside() const override { return false; }

private:
    bool fullScreen_ = false;
};

}  // namespace platform
