#pragma once
// Dialog: marks the root of an overlay that covers the screen, with what
// Escape does to it: its close (the same as its close control), or nothing
// for a dialog that must be answered. The topmost open dialog is the one
// whose pick area a press at the middle of the screen would reach.
#include <functional>

#include "platform/scene/component.h"

namespace platform {

class World;

class Dialog : public Component {
public:
    /// What Escape does; empty: Escape leaves the dialog open.
    std::function<void()> close;

    /// The open dialog in front of every other, or null when none is open.
    static Dialog* Topmost(World& world);
};

}  // namespace platform
