#pragma once
// Strict reading of the numbers typed on a command line or in a scenario:
// plain decimal only (no hexadecimal, octal, sign '+', spaces, NaN or
// infinity), finite, and within a range.
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace app {

/// The number `text` spells, when it is a plain decimal number from min to max; otherwise nothing.
template <class T>
std::optional<T> ParseDecimal(std::string_view text, T min, T max) {
    static_assert(std::is_arithmetic_v<T>);
    T value{};
    const char* first = text.data();
    const char* last = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>)
        read = std::from_chars(first, last, value, std::chars_format::fixed | std::chars_format::scientific);
    else
        read = std::from_chars(first, last, value, 10);
    if (text.empty() || read.ec != std::errc() || read.ptr != last) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(value)) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace app
