// Password hashes: argon2id through libsodium, at least 19 MiB of memory and
// two passes, in libsodium's self-describing string form (salt included).
#pragma once

#include <cstddef>
#include <string>

namespace server {

class PasswordHasher {
public:
    static constexpr std::size_t kMemoryBytes = 19u * 1024u * 1024u;
    static constexpr unsigned long long kPasses = 2;

    PasswordHasher();

    std::string Hash(const std::string& password) const;
    // Compares in constant time (the comparison is libsodium's).
    bool Verify(const std::string& hash, const std::string& password) const;
    // Spends the time of one verification, for logins with an unknown e-mail,
    // so that the answer's timing does not tell which e-mails have accounts.
    void VerifyNothing(const std::string& password) const;

private:
    std::string dummyHash_;
};

}  // namespace server
