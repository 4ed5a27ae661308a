#pragma once
// Base of every engine object that others may hold a handle to, and the
// generation-checked handle table behind Ref<T>.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Object;

/// Maps handle indices to live objects. A slot's generation grows whenever its
/// object is freed, so a stale handle reads as empty instead of dangling.
/// One table per thread: each thread may run its own independent game world.
class HandleTable {
public:
    static uint32_t Register(Object* obj, uint32_t& generationOut);
    static void Release(uint32_t index);
    static Object* Lookup(uint32_t index, uint32_t generation) {
        if (index >= size_) return nullptr;
        const Slot& s = base_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    /// How many objects this thread has freed so far: while it stands still,
    /// every object resolved from a handle since is still alive.
    static uint64_t Releases() { return releases_; }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    // The table's storage, kept beside it as plain values so that a lookup is
    // a bounds check and a load (no per-thread initialisation check).
    static inline thread_local Slot* base_ = nullptr;
    static inline thread_local size_t size_ = 0;
    static inline thread_local uint64_t releases_ = 0;
    static std::vector<uint32_t>& FreeList();
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint32_t handleIndex() const { return handleIndex_; }
    uint32_t handleGeneration() const { return handleGeneration_; }

private:
    uint32_t handleIndex_ = 0;
    uint32_t handleGeneration_ = 0;
};

}  // namespace platform
