/*
 * Sends the tests' requests and turns each HTTP result into a plain ApiAnswer. Get and PostRaw
 * both end in Answer, and Post goes through PostRaw. A failed connection does not throw but leaves
 * status 0, so a check of the status reports it.
 */
#include "server/api_client.h"

namespace server_test {

namespace {

httplib::Headers Auth(const std::string& token) {
    if (token.empty()) return {};
    return {{"Authorization", "Bearer " + token}};
}

ApiAnswer Answer(const httplib::Result& result) {
    ApiAnswer answer;
    if (!result) return answer;
    answer.status = result->status;
    answer.text = result->body;
    answer.headers = result->headers;
    // Parsing without exceptions yields a discarded value for text that is not JSON, which the
    // next line turns into null.
    answer.body = nlohmann::json::parse(result->body, nullptr, false);
    if (answer.body.is_discarded()) answer.body = nullptr;
    return answer;
}

}  // namespace

std::string ApiAnswer::ErrorCode() const {
    if (!body.is_object() || !body.contains("error")) return "";
    return body["error"].value("code", "");
}

std::string ApiAnswer::Header(const std::string& name) const {
    // httplib compares header names without regard to case.
    auto found = headers.find(name);
    return found == headers.end() ? "" : found->second;
}

ApiClient::ApiClient(const std::string& host, int port) : client_(host, port) {
    client_.set_connection_timeout(5);
    // Long enough for answers that the server delays on purpose, as it does after repeated failed
    // logins.
    client_.set_read_timeout(45);
}

ApiAnswer ApiClient::Get(const std::string& pathAndQuery, const std::string& token) {
    return Answer(client_.Get(pathAndQuery.c_str(), Auth(token)));
}

ApiAnswer ApiClient::Post(const std::string& path, const nlohmann::json& body, const std::string& token) {
    // dump throws on invalid UTF-8, so such bodies have to go to PostRaw as finished text.
    return PostRaw(path, body.dump(), "application/json", token);
}

ApiAnswer ApiClient::PostRaw(const std::string& path, const std::string& body, const std::string& contentType,
                             const std::string& token) {
    return Answer(client_.Post(path.c_str(), Auth(token), body, contentType.c_str()));
}

}  // namespace server_test
