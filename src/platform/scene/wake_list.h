#pragma once
// WakeList: the components that rest until something happens, each with the
// call that wakes it. A service that knows when its state moves (a key press,
// a changed preference, a clock leaving a span) keeps one and wakes them all
// then; a component that has been destroyed is skipped and dropped.
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

class Component;

class WakeList {
public:
    /// `wake` runs at every WakeAll while `owner` lives; a second Add for the
    /// same owner replaces its call. The destroyed owners are dropped here too.
    void Add(Component* owner, std::function<void()> wake);
    void WakeAll();
    bool empty() const { return entries_.empty(); }

private:
    std::vector<std::pair<Ref<Component>, std::function<void()>>> entries_;
};

}  // namespace platform
