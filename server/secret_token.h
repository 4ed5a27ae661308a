// Bearer secrets (session tokens, recovery links, push tokens): 256 random
// bits as 64 hex digits. Storage keeps only their hash, so a copy of the
// database opens no session.
#pragma once

#include <string>

namespace server {

class SecretToken {
public:
    static std::string Generate();
    // True when text has the form of a token (64 lower-case hex digits).
    static bool WellFormed(const std::string& text);
    // The SHA-256 of the token, as hex: what storage keeps and looks up.
    static std::string Hash(const std::string& token);
};

}  // namespace server
