#pragma once
// Lets test failures show a DateTime as its fields instead of its bytes.
#include <cstdio>
#include <ostream>

#include "platform/clock/date_time.h"

namespace platform {

inline void PrintTo(const DateTime& t, std::ostream* os) {
    char text[64];
    std::snprintf(text, sizeof text, "%s %02d:%02d:%02d.%07lld", t.DateText().c_str(), t.Hour(), t.Minute(), t.Second(),
                  static_cast<long long>(t.Ticks() % DateTime::TicksPerSecond));
    *os << text;
}

}  // namespace platform
