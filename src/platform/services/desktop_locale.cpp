/*
 * Cuts the country out of a locale name by position, without consulting the C library's locale.
 */
#include "platform/services/desktop_locale.h"

#include <cstdlib>

namespace platform {

std::string CountryOfLocale(const std::string& locale) {
    // language[_TERRITORY][.codeset][@modifier]
    const size_t underscore = locale.find('_');
    // Two characters must follow the underscore: "en_U" gives "".
    if (underscore == std::string::npos || underscore + 3 > locale.size()) return {};
    std::string country = locale.substr(underscore + 1, 2);
    const size_t after = underscore + 3;
    // Rejects longer territories, such as "es_419".
    if (after < locale.size() && locale[after] != '.' && locale[after] != '@') return {};
    for (char c : country)
        if (c < 'A' || c > 'Z') return {};
    return country;
}

std::string DesktopCountry() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // LC_ALL=C hides LANG=de_DE, and the result is "".
        if (v && *v) return CountryOfLocale(v);  // the first one set decides, as for the C library
    }
    return {};
}

}  // namespace platform
