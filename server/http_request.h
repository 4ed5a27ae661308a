// One request as the service's handlers see it: method, path, decoded query
// (and form) parameters, headers by case-insensitive name, the body, and the
// address of the peer that sent it.
#pragma once

#include <map>
#include <string>

namespace server {

struct CaseInsensitiveLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

struct HttpRequest {
    std::string method;
    std::string path;  // without the query string
    std::multimap<std::string, std::string> params;
    std::multimap<std::string, std::string, CaseInsensitiveLess> headers;
    std::string body;
    std::string remoteAddr;

    bool HasHeader(const std::string& name) const { return headers.count(name) > 0; }
    // The first value of the header, or empty.
    std::string Header(const std::string& name) const;
    bool HasParam(const std::string& name) const { return params.count(name) > 0; }
    // The first value of the parameter, or empty.
    std::string Param(const std::string& name) const;
};

}  // namespace server
