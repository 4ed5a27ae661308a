#pragma once
// CredentialStore: the desktop's secure storage for the account password
// (and nothing else of the game). Values are secrets: implementations never
// log them. The default keeps them in memory for the run only (tests and
// worlds without a data folder); ForDesktop picks the Secret Service when one
// answers, else a file readable only by the user in the data folder.
#include <memory>
#include <optional>
#include <string>

namespace platform {

class CredentialStore {
public:
    virtual ~CredentialStore() = default;
    virtual std::optional<std::string> Load(const std::string& key) = 0;
    /// False when the value could not be kept (the reason is logged, not the value).
    virtual bool Store(const std::string& key, const std::string& value) = 0;
    virtual void Remove(const std::string& key) = 0;
    /// Where the values live, for the log ("Secret Service", a file path, "memory").
    virtual std::string Describe() const = 0;

    static std::shared_ptr<CredentialStore> MakeDefault();
    static std::shared_ptr<CredentialStore> ForDesktop(const std::string& dataDir);
};

}  // namespace platform
