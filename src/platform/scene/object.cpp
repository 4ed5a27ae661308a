#include "platform/scene/object.h"

namespace platform {

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Slot 0 is never used: an empty Ref has index 0 and generation 0, and
    // the slot's generation stays 1, so looking it up finds nothing.
    thread_local std::vector<Slot> slots(1);
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    thread_local std::vector<uint32_t> freeList;
    return freeList;
}

uint32_t HandleTable::Register(Object* obj, uint32_t& generationOut) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        // Growing may move the vector's storage, so the copies that Lookup reads are refreshed
        // here. Reusing a slot moves nothing.
        base_ = slots.data();
        size_ = slots.size();
    }
    slots[index].object = obj;
    generationOut = slots[index].generation;
    return index;
}

void HandleTable::Release(uint32_t index) {
    auto& slots = Slots();
    if (index == 0 || index >= slots.size()) return;
    slots[index].object = nullptr;
    ++slots[index].generation;
    ++releases_;
    FreeList().push_back(index);
}

Object::Object() { handleIndex_ = HandleTable::Register(this, handleGeneration_); }

Object::~Object() { HandleTable::Release(handleIndex_); }

}  // namespace platform
