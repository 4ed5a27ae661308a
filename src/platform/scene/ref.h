#pragma once
// Ref<T>: a handle to an engine object that reads as empty once the object is
// destroyed. "If X exists" in game code is `if (x)`.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/scene/object.h"

namespace platform {

/// Thrown when game code dereferences an empty handle. The engine catches it
/// around every callback and logs it as a configuration error, so one missing
/// reference never brings the game down.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            index_ = p->handleIndex();
            generation_ = p->handleGeneration();
        }
    }
    template <class U>
        requires std::is_base_of_v<T, U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    /// An empty handle needs no test of its own: it names slot 0, which no
    /// object ever takes and whose generation no handle carries.
    T* get() const { return static_cast<T*>(HandleTable::Lookup(index_, generation_)); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    bool operator==(const Ref& o) const { return index_ == o.index_ && generation_ == o.generation_; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    void reset() { index_ = generation_ = 0; }

private:
    T* Checked() const {
        T* p = get();
        if (!p) throw MissingReference("reference to a destroyed or unset object");
        return p;
    }
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace platform
