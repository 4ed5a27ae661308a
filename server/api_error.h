// A request the service refuses: the HTTP status, a short code for programs
// and a sentence fit to show the player. Never carries internal details.
#pragma once

#include <stdexcept>
#include <string>

namespace server {

class ApiError : public std::runtime_error {
public:
    ApiError(int status, std::string code, const std::string& message, int retryAfterSeconds = 0)
        : std::runtime_error(message), status_(status), code_(std::move(code)), retryAfter_(retryAfterSeconds) {}

    int Status() const { return status_; }
    const std::string& Code() const { return code_; }
    // Seconds until a refused burst may try again; 0 when it does not apply.
    int RetryAfter() const { return retryAfter_; }

private:
    int status_;
    std::string code_;
    int retryAfter_;
};

}  // namespace server
