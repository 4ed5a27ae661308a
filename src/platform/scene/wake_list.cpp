#include "platform/scene/wake_list.h"

#include <algorithm>

#include "platform/scene/component.h"

namespace platform {

void WakeList::Add(Component* owner, std::function<void()> wake) {
    // Those destroyed since go first: a list joined by every scene's copy of
    // a component holds only the living ones.
    std::erase_if(entries_, [](const auto& entry) { return !entry.first; });
    const Ref<Component> ref(owner);
    for (auto& entry : entries_)
        if (entry.first == ref) {
            entry.second = std::move(wake);
            return;
        }
    entries_.emplace_back(ref, std::move(wake));
}

void WakeList::WakeAll() {
    // A wake only puts its component back into the frame's calls: it adds no entry here.
    bool dropped = false;
    for (auto& [owner, wake] : entries_) {
        if (owner)
            wake();
        else
            dropped = true;
    }
    if (dropped) std::erase_if(entries_, [](const auto& entry) { return !entry.first; });
}

}  // namespace platform
