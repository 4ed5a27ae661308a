#pragma once
// ServiceRegistry: the outside services of one world (URL opener, ads,
// notifications, backend client, ...), one instance per interface type.
// Get<T>() installs T::MakeDefault() (the headless or recording form) the
// first time it is asked for and nothing was set, so game code never meets a
// missing service; a desktop driver or a test sets the real one with Set<T>().
#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "platform/scene/wake_list.h"

namespace platform {

class ServiceRegistry {
public:
    template <class T>
    void Set(std::shared_ptr<T> service) {
        services_[std::type_index(typeid(T))] = std::move(service);
        ++changes_;
        changeWakes_.WakeAll();
    }
    /// The service set for T, or nullptr.
    template <class T>
    T* Find() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    /// The service set for T, installing T::MakeDefault() first if none is.
    template <class T>
    T& Get() {
        if (T* t = Find<T>()) return *t;
        std::shared_ptr<T> made = T::MakeDefault();
        T& ref = *made;
        Set<T>(std::move(made));
        return ref;
    }
    void Clear() {
        services_.clear();
        ++changes_;
        changeWakes_.WakeAll();
    }
    /// Grows whenever a service is set or cleared: a per-frame caller may keep
    /// the service it found while this stays the same.
    uint64_t changes() const { return changes_; }
    /// A component that rests while the services stay the same: `wake` runs whenever one is set or cleared.
    void WakeOnChange(Component* owner, std::function<void()> wake) { changeWakes_.Add(owner, std::move(wake)); }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
    uint64_t changes_ = 0;
    WakeList changeWakes_;
};

}  // namespace platform
