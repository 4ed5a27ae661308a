// A plain HTTP client for the server tests: JSON in, status and JSON out.
#pragma once

#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

namespace server_test {

struct ApiAnswer {
    int status = 0;
    nlohmann::json body;  // null when the answer is not JSON
    std::string text;
    httplib::Headers headers;

    std::string ErrorCode() const;
    std::string Header(const std::string& name) const;
};

class ApiClient {
public:
    ApiClient(const std::string& host, int port);

    ApiAnswer Get(const std::string& pathAndQuery, const std::string& token = "");
    ApiAnswer Post(const std::string& path, const nlohmann::json& body, const std::string& token = "");
    // A body sent exactly as given (broken JSON, raw bytes, forms).
    ApiAnswer PostRaw(const std::string& path, const std::string& body, const std::string& contentType,
                      const std::string& token = "");

private:
    httplib::Client client_;
};

}  // namespace server_test
