/*
 * Makes random tokens, checks their form and hashes them. Tokens and hashes both come out of Hex
 * as 64 lower-case digits, so WellFormed cannot tell one from the other.
 */
#include "server/secret_token.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace server {

namespace {

std::string Hex(const unsigned char* bytes, std::size_t size) {
    // sodium_bin2hex also writes a closing NUL, hence the extra byte, which is then removed.
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

}  // namespace

std::string SecretToken::Generate() {
    // May be called again: libsodium returns 1 when it is already initialised.
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return Hex(bytes, sizeof bytes);
}

bool SecretToken::WellFormed(const std::string& text) {
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::string SecretToken::Hash(const std::string& token) {
    unsigned char digest[crypto_hash_sha256_BYTES];
    crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(token.data()), token.size());
    return Hex(digest, sizeof digest);
}

}  // namespace server
