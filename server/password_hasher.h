// Password hashes: argon2id through libsodium, at least 19 MiB of memory and
// two passes, in libsodium's self-describing string form (salt included).
// Only as many hashes run at once as the machine has cores, so that a flood
// of logins cannot claim 19 MiB per request thread; the others wait.
#pragma once

#include <cstddef>
#include <memory>
#include <semaphore>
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
    std::unique_ptr<std::counting_semaphore<>> slots_;
    std::string dummyHash_;
};

}  // namespace server
