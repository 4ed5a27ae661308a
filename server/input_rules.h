// The form every field of a request must have. Each check returns the value
// as the service keeps it, or throws an ApiError (400) saying what is wrong
// in words fit to show the player.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class InputRules {
public:
    static constexpr std::size_t kMaxEmailBytes = 254;
    static constexpr std::size_t kMinPasswordChars = 6;
    static constexpr std::size_t kMaxPasswordBytes = 256;
    static constexpr std::size_t kMaxNameChars = 32;
    static constexpr std::size_t kMaxNameBytes = 128;

    // Lower-cased; a plain address of the usual form (no quoting, no
    // comments), so that it is safe in a mail header.
    static std::string Email(const std::string& text);
    static std::string Password(const std::string& text);
    // Trimmed of spaces at both ends; 1 to kMaxNameChars characters of valid
    // UTF-8 without control characters. field names the field in the message.
    static std::string Name(const std::string& text, const std::string& field);
    // A two-letter country code, upper-cased.
    static std::string Country(const std::string& text);
    // Title and body of an operator's push message.
    static std::string MessageText(const std::string& text, const std::string& field, std::size_t maxBytes);

    static bool ValidUtf8(const std::string& text);
    // Counts characters of valid UTF-8; nothing when a control character is in.
    static std::optional<std::size_t> PrintableLength(const std::string& text);
};

}  // namespace server
