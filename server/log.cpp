#include "server/log.h"

#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>

namespace server {

namespace {

std::mutex logMutex;

std::string Now() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[64];  // room for any year the calendar can hold
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                  utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

// The JSON writer escapes line breaks and control bytes, so no text can
// forge a line; bytes that are not UTF-8 become U+FFFD.
void Write(const nlohmann::ordered_json& line) {
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::lock_guard lock(logMutex);
    std::cerr << text << '\n' << std::flush;
}

}  // namespace

void Log::Request(const std::string& method, const std::string& path, int status, std::chrono::microseconds took,
                  const std::string& client) {
    Write({{"time", Now()},
           {"method", method.substr(0, 16)},
           {"path", path.substr(0, 200)},
           {"status", status},
           {"ms", static_cast<double>(took.count()) / 1000.0},
           {"client", client}});
}

void Log::Error(const std::string& message) { Write({{"time", Now()}, {"level", "error"}, {"message", message}}); }

void Log::Info(const std::string& message) {
    std::string text = message;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    Write({{"time", Now()}, {"level", "info"}, {"message", text}});
}

}  // namespace server
