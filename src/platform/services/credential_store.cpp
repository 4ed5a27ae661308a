/*
 * Both factories build a new store on each call; ForDesktop tests for the Secret Service at that
 * moment.
 */
#include "platform/services/credential_store.h"

#include <filesystem>

#include "platform/services/file_credential_store.h"
#include "platform/services/memory_credential_store.h"
#include "platform/services/secret_service_credential_store.h"

namespace platform {

std::shared_ptr<CredentialStore> CredentialStore::MakeDefault() { return std::make_shared<MemoryCredentialStore>(); }

std::shared_ptr<CredentialStore> CredentialStore::ForDesktop(const std::string& dataDir) {
    if (SecretServiceCredentialStore::Available()) return std::make_shared<SecretServiceCredentialStore>();
    // The path operator adds a separator only where one is lacking: "/d" and "/d/" both give
    // "/d/credentials.json".
    return std::make_shared<FileCredentialStore>((std::filesystem::path(dataDir) / "credentials.json").string());
}

}  // namespace platform
