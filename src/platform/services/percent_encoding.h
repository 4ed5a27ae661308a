#pragma once

#include <string>

namespace platform {

/// Percent-encodes every byte but the unreserved characters (letters, digits,
/// "-", "_", ".", "~"), upper-case hex: text put into an address (a query
/// value, a mailto subject or body) stays data, a space included ("%20").
std::string PercentEncode(const std::string& text);

}  // namespace platform
