/*
 * Looks up a request's headers and parameters by name, giving an empty string when there is none.
 * Header names ignore ASCII case, so "Host" and "host" are one key; parameter names must match
 * exactly.
 */
#include "server/http_request.h"

#include <algorithm>

namespace server {

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool CaseInsensitiveLess::operator()(const std::string& a, const std::string& b) const {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return Lower(x) < Lower(y); });
}

std::string HttpRequest::Header(const std::string& name) const {
    auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

std::string HttpRequest::Param(const std::string& name) const {
    auto found = params.find(name);
    return found == params.end() ? "" : found->second;
}

}  // namespace server
