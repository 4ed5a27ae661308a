#pragma once
// MemoryCredentialStore: credentials kept for the run only, never written.
#include <map>

#include "platform/services/credential_store.h"

namespace platform {

class MemoryCredentialStore : public CredentialStore {
public:
    std::optional<std::string> Load(const std::string& key) override;
    bool Store(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override { values_.erase(key); }
    std::string Describe() const override { return "memory"; }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace platform
