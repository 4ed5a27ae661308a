#pragma once
// The desktop's country, read from its locale settings.
#include <string>

namespace platform {

/// The two-letter country (upper case) of the first locale set in LC_ALL,
/// LC_MESSAGES or LANG ("de_DE.UTF-8" gives "DE"); "" when none names one.
std::string DesktopCountry();
/// The same for one locale name.
std::string CountryOfLocale(const std::string& locale);

}  // namespace platform
