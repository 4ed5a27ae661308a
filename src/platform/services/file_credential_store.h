#pragma once
// FileCredentialStore: credentials in one JSON file that only the user may
// read or write (mode 0600), replaced atomically on every change. A file
// found with wider permissions is narrowed to 0600 before it is read; one
// that cannot be read as credentials is reported and treated as empty.
// Anything else in its place (a link, a pipe, a folder, a file of another
// user) is reported and left untouched: nothing is loaded from it and nothing
// is stored over it, so the game plays as a guest.
#include <map>
#include <optional>
#include <string>

#include "platform/services/credential_store.h"

namespace platform {

class FileCredentialStore : public CredentialStore {
public:
    explicit FileCredentialStore(std::string path);
    std::optional<std::string> Load(const std::string& key) override;
    bool Store(const std::string& key, const std::string& value) override;
    void Remove(const std::string& key) override;
    std::string Describe() const override { return path_; }

private:
    /// The values kept; nothing when the path holds something other than the user's own file.
    std::optional<std::map<std::string, std::string>> ReadAll();
    bool WriteAll(const std::map<std::string, std::string>& values);
    std::string path_;
};

}  // namespace platform
