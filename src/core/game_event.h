#pragma once
// GameEvent: a list of listeners invoked synchronously in the order they were
// added. A listener added with an owner component is taken out by Remove(owner)
// and skipped once its owner has been destroyed, so a display that vanished
// with its scene never receives a call. Listeners may add or remove listeners
// while being called: additions take part from the next invocation on.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/wake_list.h"

namespace game {

template <class... Args>
class GameEvent {
public:
    using Listener = std::function<void(Args...)>;

    /// A listener tied to `owner`.
    void Add(platform::Component* owner, Listener fn) {
        Push(Entry{platform::Ref<platform::Component>(owner), true, false, std::move(fn)});
    }
    /// A listener that stays until RemoveAllListeners (scene-configured reactions).
    void AddListener(Listener fn) { Push(Entry{{}, false, false, std::move(fn)}); }
    void Remove(const platform::Component* owner) {
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list)
                if (e.owned && e.owner.get() == owner) e.removed = true;
        Purge();
    }
    void RemoveAllListeners() {
        for (auto* list : {&entries_, &pending_})
            for (auto& e : *list) e.removed = true;
        Purge();
    }
    /// Counts the listeners ever added: a caller that raises the event only
    /// when its value changes raises it again once a new listener is there.
    uint64_t additions() const { return additions_; }
    /// A component that rests until a listener joins: `wake` runs at every addition.
    void WakeOnAdd(platform::Component* owner, std::function<void()> wake) { addWakes_.Add(owner, std::move(wake)); }
    /// True when at least one listener would be called.
    bool HasSubscribers() const {
        for (const auto& e : entries_)
            if (Live(e)) return true;
        return false;
    }
    void Invoke(Args... args) {
        ++depth_;
        for (size_t i = 0; i < entries_.size(); ++i)
            if (Live(entries_[i])) entries_[i].fn(args...);
        --depth_;
        Purge();
    }

private:
    struct Entry {
        platform::Ref<platform::Component> owner;
        bool owned = false;
        bool removed = false;
        Listener fn;
    };
    static bool Live(const Entry& e) { return !e.removed && e.fn && (!e.owned || e.owner); }
    void Push(Entry e) {
        ++additions_;
        // The list being walked must not move while a listener runs.
        (depth_ > 0 ? pending_ : entries_).push_back(std::move(e));
        Purge();
        addWakes_.WakeAll();
    }
    /// Drops removed and orphaned entries, except in the middle of an invocation.
    void Purge() {
        if (depth_ > 0) return;
        std::erase_if(entries_, [](const Entry& e) { return !Live(e); });
        for (auto& e : pending_)
            if (Live(e)) entries_.push_back(std::move(e));
        pending_.clear();
    }

    std::vector<Entry> entries_;
    std::vector<Entry> pending_;
    int depth_ = 0;
    uint64_t additions_ = 0;
    platform::WakeList addWakes_;
};

}  // namespace game
