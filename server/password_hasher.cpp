/*
 * Runs argon2id through libsodium for new passwords and for logins. Hash and Verify each take a
 * slot of one shared semaphore for the length of the computation, so callers beyond the limit
 * block until another finishes.
 */
#include "server/password_hasher.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace server {

// hardware_concurrency may return 0, hence the floor of two slots. The semaphore must exist before
// the body runs, as Hash takes a slot to make dummyHash_.
PasswordHasher::PasswordHasher()
    : slots_(std::make_unique<std::counting_semaphore<>>(
          std::max<std::ptrdiff_t>(2, static_cast<std::ptrdiff_t>(std::thread::hardware_concurrency())))) {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char random[32];
    randombytes_buf(random, sizeof random);
    std::string password;
    for (unsigned char c : random) password += static_cast<char>('a' + c % 26);
    dummyHash_ = Hash(password);
}

std::string PasswordHasher::Hash(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES];
    slots_->acquire();
    int rc = crypto_pwhash_str_alg(out, password.data(), password.size(), kPasses, kMemoryBytes,
                                   crypto_pwhash_ALG_ARGON2ID13);
    // Given back before the throw below, or each failure would cost a slot for good.
    slots_->release();
    if (rc != 0) throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool PasswordHasher::Verify(const std::string& hash, const std::string& password) const {
    slots_->acquire();
    bool good = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    slots_->release();
    return good;
}

void PasswordHasher::VerifyNothing(const std::string& password) const { Verify(dummyHash_, password); }

}  // namespace server
