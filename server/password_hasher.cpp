#include "server/password_hasher.h"

#include <sodium.h>

#include <stdexcept>

namespace server {

PasswordHasher::PasswordHasher() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char random[32];
    randombytes_buf(random, sizeof random);
    std::string password;
    for (unsigned char c : random) password += static_cast<char>('a' + c % 26);
    dummyHash_ = Hash(password);
}

std::string PasswordHasher::Hash(const std::string& password) const {
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str_alg(out, password.data(), password.size(), kPasses, kMemoryBytes,
                              crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw std::runtime_error("out of memory while hashing a password");
    return out;
}

bool PasswordHasher::Verify(const std::string& hash, const std::string& password) const {
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

void PasswordHasher::VerifyNothing(const std::string& password) const { Verify(dummyHash_, password); }

}  // namespace server
