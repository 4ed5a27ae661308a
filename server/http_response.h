// One answer of the service: status, headers and body.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace server {

struct HttpResponse {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string contentType;
    std::string body;
    // Set when the connection must close after this answer.
    bool close = false;

    void SetHeader(std::string name, std::string value) { headers.emplace_back(std::move(name), std::move(value)); }
    void SetContent(std::string content, std::string type) {
        body = std::move(content);
        contentType = std::move(type);
    }
};

}  // namespace server
