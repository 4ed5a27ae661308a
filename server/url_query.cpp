/*
 * Cuts form-encoded text at each '&' and at a pair's first '=' before it decodes the pieces, so an
 * escaped %26 or %3D ends up inside a name or value and never splits one.
 */
#include "server/url_query.h"

namespace server {

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string UrlQuery::Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
                   HexValue(text[i + 2]) >= 0) {
            // For %2B this is 2 * 16 + 11 = 43, a literal '+'; the skip below keeps its digits
            // from being read again.
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

std::multimap<std::string, std::string> UrlQuery::Parse(std::string_view text) {
    std::multimap<std::string, std::string> params;
    std::size_t start = 0;
    while (start <= text.size()) {
        auto end = text.find('&', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view pair = text.substr(start, end - start);
        if (!pair.empty()) {
            auto equals = pair.find('=');
            // A name without '=' is kept with an empty value, and a repeated name keeps all its
            // values.
            if (equals == std::string_view::npos) {
                params.emplace(Decode(pair), "");
            } else {
                params.emplace(Decode(pair.substr(0, equals)), Decode(pair.substr(equals + 1)));
            }
        }
        start = end + 1;
    }
    return params;
}

}  // namespace server
