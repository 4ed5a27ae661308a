/*
 * Keeps credentials in a map: storing an existing key overwrites its value, and loading an unknown
 * one gives nullopt.
 */
#include "platform/services/memory_credential_store.h"

namespace platform {

std::optional<std::string> MemoryCredentialStore::Load(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool MemoryCredentialStore::Store(const std::string& key, const std::string& value) {
    values_[key] = value;
    return true;
}

}  // namespace platform
