// The service's log on standard error: one JSON object per line, for each
// request (method, path without its query, status, time taken, client) and
// for each failure an operator must see. Never a body, token or password.
#pragma once

#include <chrono>
#include <string>

namespace server {

class Log {
public:
    static void Request(const std::string& method, const std::string& path, int status,
                        std::chrono::microseconds took, const std::string& client);
    static void Error(const std::string& message);
    static void Info(const std::string& message);
};

}  // namespace server
