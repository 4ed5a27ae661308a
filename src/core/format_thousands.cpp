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

}  // namespace game
