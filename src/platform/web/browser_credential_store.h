#pragma once
// BrowserCredentialStore: the account password kept in the browser's local
// storage of the game's origin (other sites cannot read it), under
// "slots.credential.<key>". Values are never logged; a browser that refuses
// local storage (private mode, storage off) makes Store return false.
#include "platform/services/credential_store.h"

namespace platform::web {

class BrowserCredentialStore : public CredentialStore {
public:
    std::optional<std::string> Load(const std::string& key) override;
    bool Store(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
    std::string Describe() const override { return "browser local storage"; }
};

}  // namespace platform::web
