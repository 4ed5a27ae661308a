#pragma once
// SecretServiceCredentialStore: credentials in the desktop's Secret Service
// (GNOME Keyring, KWallet and the like) through libsecret, one item per key
// under the game's own schema.
#include "platform/services/credential_store.h"

namespace platform {

class SecretServiceCredentialStore : public CredentialStore {
public:
    /// True when a Secret Service answers a lookup on this desktop's session bus.
    static bool Available();

    std::optional<std::string> Load(const std::string& key) override;
    bool Store(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
    std::string Describe() const override { return "Secret Service"; }
};

}  // namespace platform
