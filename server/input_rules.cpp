/*
 * Checks the fields of a request and returns each as it is to be kept, or throws an ApiError with
 * status 400. E-mail addresses are held to ASCII; the other free text shares a hand-written UTF-8
 * test, which must come first, because the code that counts or decodes characters afterwards
 * relies on well-formed text. Names take the longest path, from trimming through the control
 * character test to a look at the code points. No state is kept between calls.
 */
#include "server/input_rules.h"

#include <algorithm>
#include <vector>

#include "server/api_error.h"

namespace server {

namespace {

ApiError Invalid(const std::string& code, const std::string& message) { return ApiError(400, code, message); }

// Email lower-cases the address first, so capitals are missing here. Bytes from 0x80 up match
// nothing; the dot is allowed and the caller checks its position.
bool LocalChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || std::string_view("!#$%&'*+-/=?^_`{|}~.").find(c) !=
                                                                      std::string_view::npos;
}

bool DomainLabel(std::string_view label) {
    // The empty test must stand first, since front() and back() are undefined on an empty view.
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
    return std::all_of(label.begin(), label.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'; });
}

// The code points of valid UTF-8 text.
std::vector<std::uint32_t> CodePoints(const std::string& text) {
    std::vector<std::uint32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : 4;
        // The mask strips the length bits of the lead byte. For E2 82 AC the length is 3 and the
        // mask 0x0F, so code goes from 0x2 to 0x82 and then to 0x20AC, the euro sign.
        std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(code);
        i += length;
    }
    return points;
}

// Characters that draw nothing, or turn the text around it right to left,
// so that one name could pass for another on the leaderboard.
bool Invisible(std::uint32_t c) {
    return c == 0xAD || c == 0x34F || c == 0x61C || c == 0x115F || c == 0x1160 || c == 0x17B4 || c == 0x17B5 ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x2028 && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || c == 0x2800 || c == 0x3164 || c == 0xFEFF || c == 0xFFA0 ||
           (c >= 0xFFF9 && c <= 0xFFFB) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE007F);
}

// Joiners that only shape the characters beside them (emoji sequences).
bool Joiner(std::uint32_t c) { return c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F); }

bool Space(std::uint32_t c) {
    return c == 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) || c == 0x202F || c == 0x205F || c == 0x3000;
}

// Every character visible, joiners only between visible ones, and at least
// one that is not a space.
bool Visible(const std::string& name) {
    auto points = CodePoints(name);
    bool drawn = false;
    for (std::size_t i = 0; i < points.size(); ++i) {
        std::uint32_t c = points[i];
        // This test has to come before Invisible, whose range U+200B..U+200F contains the joiner
        // U+200D and would refuse it everywhere.
        if (Joiner(c)) {
            bool between = i > 0 && i + 1 < points.size() && !Space(points[i - 1]) && !Joiner(points[i - 1]) &&
                           !Invisible(points[i - 1]);
            // A variation selector may end the name (an emoji's presentation).
            if (c != 0x200D && i > 0 && i + 1 == points.size() && !Space(points[i - 1])) between = true;
            if (!between) return false;
            continue;
        }
        if (Invisible(c)) return false;
        if (!Space(c)) drawn = true;
    }
    return drawn;
}

}  // namespace

bool InputRules::ValidUtf8(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        auto c = static_cast<unsigned char>(text[i]);
        std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        // A sequence cut off by the end of the text is refused here, so the loop below can read
        // its bytes without a bounds check.
        if (length == 0 || i + length > text.size()) return false;
        std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        static constexpr std::uint32_t kMinimum[] = {0, 0, 0x80, 0x800, 0x10000};
        // C0 AF, for instance, decodes to 0x2F in two bytes, below the minimum 0x80 for that
        // length, and is refused.
        if (code < kMinimum[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Gives no value both for malformed text and for a control character; empty text counts as 0,
// which Name reports with a message of its own.
std::optional<std::size_t> InputRules::PrintableLength(const std::string& text) {
    if (!ValidUtf8(text)) return std::nullopt;
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7F) return std::nullopt;
        // U+0080..U+009F, the second set of control characters, is C2 80..C2 9F.
        if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0) return std::nullopt;
        if ((c & 0xC0) != 0x80) ++count;
    }
    return count;
}

std::string InputRules::Email(const std::string& text) {
    const auto bad = Invalid("invalid_email", "Please enter a valid e-mail address.");
    if (text.empty() || text.size() > kMaxEmailBytes) throw bad;
    std::string email = text;
    // Changes A to Z only, whatever the locale, and has to run before LocalChar and DomainLabel,
    // which refuse capitals.
    std::transform(email.begin(), email.end(), email.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    auto at = email.find('@');
    if (at == std::string::npos || email.find('@', at + 1) != std::string::npos) throw bad;
    std::string_view local(email.data(), at);
    std::string_view domain(email.data() + at + 1, email.size() - at - 1);
    if (local.empty() || local.size() > 64 || local.front() == '.' || local.back() == '.' ||
        local.find("..") != std::string_view::npos || !std::all_of(local.begin(), local.end(), LocalChar))
        throw bad;
    if (domain.find('.') == std::string_view::npos) throw bad;
    std::size_t start = 0;
    // The bound includes domain.size() so that a trailing dot is caught: for "a." start becomes 2,
    // equal to the size, and the empty label there is refused. Otherwise start ends at size + 1
    // and the loop stops.
    while (start <= domain.size()) {
        auto dot = domain.find('.', start);
        auto end = dot == std::string_view::npos ? domain.size() : dot;
        if (!DomainLabel(domain.substr(start, end - start))) throw bad;
        start = end + 1;
    }
    return email;
}

std::string InputRules::Password(const std::string& text) {
    if (!ValidUtf8(text)) throw Invalid("invalid_password", "The password contains characters that are not allowed.");
    // The minimum counts characters and the maximum bytes: six two-byte letters are 12 bytes and
    // just long enough.
    auto chars = static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    if (chars < kMinPasswordChars)
        throw Invalid("password_too_short",
                      "The password must have at least " + std::to_string(kMinPasswordChars) + " characters.");
    if (text.size() > kMaxPasswordBytes) throw Invalid("password_too_long", "The password is too long.");
    return text;
}

std::string InputRules::Name(const std::string& text, const std::string& field) {
    // For "  Ann " first is 2 and the last non-space is 4, so 3 characters are taken. Text of
    // spaces alone becomes empty and is reported as such.
    auto first = text.find_first_not_of(' ');
    std::string name = first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
    auto length = PrintableLength(name);
    if (!length) throw Invalid("invalid_name", "The " + field + " contains characters that are not allowed.");
    if (*length == 0) throw Invalid("invalid_name", "The " + field + " cannot be empty.");
    if (!Visible(name)) throw Invalid("invalid_name", "The " + field + " contains characters that are not allowed.");
    // 32 characters of up to 4 bytes fill exactly 128 bytes, so the two limits should be changed
    // together.
    if (*length > kMaxNameChars || name.size() > kMaxNameBytes)
        throw Invalid("invalid_name", "The " + field + " is too long (at most " + std::to_string(kMaxNameChars) +
                                          " characters).");
    return name;
}

std::string InputRules::Country(const std::string& text) {
    std::string code = text;
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        throw Invalid("invalid_country", "The country must be a two-letter code.");
    return code;
}

std::string InputRules::MessageText(const std::string& text, const std::string& field, std::size_t maxBytes) {
    // Control characters such as line breaks pass here, unlike in Name. The limit counts bytes,
    // and maxBytes itself is still allowed.
    if (!ValidUtf8(text)) throw Invalid("invalid_text", "The " + field + " is not valid UTF-8.");
    if (text.empty() || text.size() > maxBytes)
        throw Invalid("invalid_text", "The " + field + " must have 1 to " + std::to_string(maxBytes) + " bytes.");
    return text;
}

}  // namespace server
