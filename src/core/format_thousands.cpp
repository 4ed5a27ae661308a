#include "core/format_thousands.h"

namespace game {

std::string FormatThousands(int64_t value) {
    // Work on the magnitude as unsigned so that the most negative value is safe.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char buffer[32];
    char* end = buffer + sizeof buffer;
    char* p = end;
    int digits = 0;
    do {
        if (digits > 0 && digits % 3 == 0) *--p = ',';
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
        ++digits;
    } while (magnitude != 0);
    if (value < 0) *--p = '-';
    return std::string(p, end);
}

int64_t ParseThousands(std::string_view text) {
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (negative) ++i;
    // Accumulate negatively so that the most negative value reads back as well.
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ',') continue;
        if (c < '0' || c > '9') break;
        if (value < (INT64_MIN + (c - '0')) / 10) return negative ? INT64_MIN : INT64_MAX;
        value = value * 10 - (c - '0');
    }
    if (negative) return value;
    return value == INT64_MIN ? INT64_MAX : -value;
}

}  // namespace game
