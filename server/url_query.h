// Decodes application/x-www-form-urlencoded text, as in a URL's query string
// or a form post: name=value pairs joined by '&', '+' for a space and %XX
// escapes.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace server {

class UrlQuery {
public:
    static std::multimap<std::string, std::string> Parse(std::string_view text);
    // %XX escapes and '+' undone; a broken escape is kept as it stands.
    static std::string Decode(std::string_view text);
};

}  // namespace server
