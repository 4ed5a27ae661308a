/*
 * Turns each account and leaderboard operation into an HTTP call with a JSON body or query, and
 * each answer into a typed value or a BackendError. The operations share one path: Send submits
 * the call to the worker, the answer is parsed in the worker's callback, and a task posted to the
 * main-thread queue updates the session and runs the handler. The Session object holds the token
 * and player id; a login fills it, and later calls copy the token from it when they are built. The
 * readers report a malformed body by throwing, which Send turns into an error for the caller.
 */
#include "platform/services/http_backend_client.h"

#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <variant>

#include "platform/services/desktop_locale.h"

namespace platform {
namespace {

using nlohmann::json;

/// A request body. Text that is not valid UTF-8 (typed or pasted) is sent with
/// replacement characters rather than failing the request on the main thread.
std::string Body(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

// Shown both for an oversized answer and for a 200 answer whose body fails to parse; the technical
// reason goes into the error's detail instead.
constexpr const char* kUnreadable = "The game server sent an answer the game cannot read. Please try again later.";

/// A 200 answer whose body is not what the operation promises.
struct UnreadableAnswer : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Parsing with exceptions off yields a discarded value for bad JSON, so bad syntax and a
// non-object top level end in the same exception.
json ParseObject(const std::string& body) {
    json j = json::parse(body, nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw UnreadableAnswer("the body is not a JSON object");
    return j;
}

// For fields the answer must have: a missing or non-text value throws. Empty text passes, so
// callers that need content check for it themselves.
std::string StringField(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) throw UnreadableAnswer(std::string("no text '") + key + "'");
    return it->get<std::string>();
}

/// A country as the game uses it: two letters, upper case; anything else is unknown.
std::string CountryCode(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return {};
    std::string c = it->get<std::string>();
    if (c.size() != 2) return {};
    // Each letter is raised to upper case before the range test, so "de" gives "DE" while "d1"
    // gives "".
    for (char& ch : c) {
        if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z') return {};
    }
    return c;
}

// The profile object itself is required, but its fields are optional: a missing or null name
// leaves displayName empty and does not fail the login.
PlayerProfile ReadProfile(const json& j) {
    auto it = j.find("profile");
    if (it == j.end() || !it->is_object()) throw UnreadableAnswer("no 'profile'");
    PlayerProfile p;
    auto name = it->find("displayName");
    if (name != it->end() && name->is_string()) p.displayName = name->get<std::string>();
    p.country = CountryCode(*it, "country");
    return p;
}

LoginResult ReadLogin(const std::string& body) {
    json j = ParseObject(body);
    LoginResult r;
    r.sessionToken = StringField(j, "sessionToken");
    r.playerId = StringField(j, "playerId");
    // StringField lets empty text through, and a session without a token or player id would be of
    // no use to later calls.
    if (r.sessionToken.empty() || r.playerId.empty()) throw UnreadableAnswer("an empty session token or player id");
    r.profile = ReadProfile(j);
    return r;
}

// One malformed entry rejects the whole answer, so callers never get a partly read board. An empty
// list is a valid result.
std::vector<LeaderboardEntry> ReadLeaderboard(const std::string& body) {
    json j = ParseObject(body);
    auto entries = j.find("entries");
    if (entries == j.end() || !entries->is_array()) throw UnreadableAnswer("no 'entries' list");
    std::vector<LeaderboardEntry> out;
    for (const json& e : *entries) {
        if (!e.is_object()) throw UnreadableAnswer("an entry is not an object");
        LeaderboardEntry entry;
        auto pos = e.find("position");
        auto value = e.find("value");
        if (pos == e.end() || !pos->is_number_integer() || value == e.end() || !value->is_number_integer())
            throw UnreadableAnswer("an entry without a whole position and value");
        // Read as 64-bit first so that the range can be tested before narrowing: 3000000000 is
        // above INT32_MAX and is refused instead of wrapping to a negative value.
        const auto p = pos->get<int64_t>(), v = value->get<int64_t>();
        if (p < 0 || p > INT32_MAX || v < INT32_MIN || v > INT32_MAX)
            throw UnreadableAnswer("an entry's position or value is out of range");
        entry.position = static_cast<int>(p);
        entry.value = static_cast<int32_t>(v);
        entry.playerId = StringField(e, "playerId");
        auto name = e.find("displayName");
        // A null or missing name leaves the optional unset, which keeps "has no name" apart from
        // an empty name.
        if (name != e.end() && name->is_string()) entry.displayName = name->get<std::string>();
        entry.country = CountryCode(e, "country");
        out.push_back(std::move(entry));
    }
    return out;
}

/// The "position" of an around-me answer: a place, or null for a player without a value.
std::optional<int> ReadPosition(const std::string& body) {
    json j = ParseObject(body);
    auto position = j.find("position");
    if (position == j.end()) throw std::runtime_error("no position");
    // Null is a successful answer, so it reaches the success handler as nullopt; a missing field
    // is an error.
    if (position->is_null()) return std::nullopt;
    if (!position->is_number_integer() || position->get<int64_t>() < 0 ||
        position->get<int64_t>() > std::numeric_limits<int>::max())
        throw std::runtime_error("position is not a place");
    return static_cast<int>(position->get<int64_t>());
}

/// The error a failed answer stands for, with a message fit for the account panel.
BackendError ErrorOf(const HttpAnswer& a, const std::string& server) {
    BackendError e;
    // Tested before the answered flag, so an oversized answer is reported as unreadable and not as
    // an unreachable server.
    if (a.tooLarge) {
        e.code = "bad-answer";
        e.message = kUnreadable;
        e.detail = a.failure + " (" + server + ")";
        return e;
    }
    if (!a.answered) {
        e.code = a.timedOut ? "timeout" : "unreachable";
        e.message = a.timedOut ? "The game server did not answer in time. Please try again later."
                               : "Cannot reach the game server. You are playing as a guest.";
        e.detail = a.failure + " (" + server + ")";
        return e;
    }
    e.status = a.status;
    json j = json::parse(a.body, nullptr, false);
    if (!j.is_discarded() && j.is_object() && j.contains("error") && j["error"].is_object()) {
        // Each key is checked with contains before it is read, because operator[] on a const json
        // object must not be given a missing key.
        const json& err = j["error"];
        if (err.contains("code") && err["code"].is_string()) e.code = err["code"].get<std::string>();
        if (err.contains("message") && err["message"].is_string()) e.message = err["message"].get<std::string>();
    }
    // Fallbacks for a body without a usable error object: a 503 carrying an HTML page gets the
    // code "http-503" and a message naming error 503. Code and message are filled separately, so
    // one may come from the service and the other from here.
    if (e.code.empty()) e.code = "http-" + std::to_string(a.status);
    if (e.message.empty())
        e.message = "The game server could not do this (error " + std::to_string(a.status) + "). Please try again later.";
    if (!a.retryAfter.empty()) e.detail = "retry after " + a.retryAfter + " s";
    return e;
}

}  // namespace

// Status 0 and an empty detail are left out. A 503 with a retry time of 30 gives "backend error
// http-503 (HTTP 503): ... [retry after 30 s]".
std::string BackendError::Report() const {
    std::string r = "backend error " + code;
    if (status) r += " (HTTP " + std::to_string(status) + ")";
    r += ": " + message;
    if (!detail.empty()) r += " [" + detail + "]";
    return r;
}

// Either the parsed value or the error, so a single posted task can carry both cases to the main
// thread.
template <class T>
struct HttpBackendClient::Outcome {
    std::variant<T, BackendError> result;
};

HttpBackendClient::HttpBackendClient(std::unique_ptr<HttpTransport> transport,
                                     std::shared_ptr<MainThreadQueue> mainThread)
    : mainThread_(std::move(mainThread)), worker_(std::move(transport)) {}

// Common path of all requests. `read` turns a 200 body into a T and may throw; `deliver` runs
// later on the main thread with the live session. A non-empty mergeKey lets the worker merge
// waiting calls that share it.
template <class T, class Read, class Deliver>
void HttpBackendClient::Send(HttpCall call, Read read, Deliver deliver, ErrorHandler onError, std::string mergeKey) {
    ++*inFlight_;
    // Held weakly so that a pending request does not keep the session alive. This and the copies
    // below let the callback work without touching the client's members, as it may run after the
    // client is gone.
    std::weak_ptr<Session> session = session_;
    auto queue = mainThread_;
    auto inFlight = inFlight_;
    const std::string server = worker_->baseUrl();
    worker_->Submit(
        std::move(call),
        [=](const HttpAnswer& answer) {
            Outcome<T> outcome{BackendError{}};
            // Only status 200 counts as success; any other, even 204, goes through ErrorOf.
            if (answer.answered && answer.status == 200) {
                try {
                    outcome.result = read(answer.body);
                } catch (const std::exception& e) {
                    // Whatever a reader throws becomes an ordinary error here, so no exception
                    // leaves the worker's callback. The status stays 200 because the server did
                    // answer.
                    BackendError error;
                    error.status = 200;
                    error.code = "bad-answer";
                    error.message = kUnreadable;
                    error.detail = e.what();
                    outcome.result = error;
                }
            } else {
                outcome.result = ErrorOf(answer, server);
            }
            queue->Post([=] {
                // Lowered before the session check, so the count also drops for answers nobody
                // receives any more.
                --*inFlight;
                auto live = session.lock();
                // With the session gone neither handler runs, which spares callers a callback on
                // behalf of a destroyed client.
                if (!live) return;
                // The test is on the variant's alternative, not on the value, so an empty optional
                // or an empty list still counts as success.
                if (auto* value = std::get_if<T>(&outcome.result)) {
                    deliver(*live, *value);
                } else if (onError) {
                    onError(std::get<BackendError>(outcome.result));
                }
            });
        },
        std::move(mergeKey));
}

void HttpBackendClient::LoginCall(HttpCall call, LoginHandler onSuccess, ErrorHandler onError) {
    Send<LoginResult>(std::move(call), ReadLogin,
                      [onSuccess](Session& s, const LoginResult& r) {
                          // Stored before the handler runs, so requests made inside onSuccess
                          // already carry the new token.
                          s.token = r.sessionToken;
                          s.playerId = r.playerId;
                          if (onSuccess) onSuccess(r);
                      },
                      std::move(onError));
}

void HttpBackendClient::Register(const RegisterRequest& request, LoginHandler onSuccess, ErrorHandler onError) {
    json body = {{"email", request.email},
                 {"password", request.password},
                 {"username", request.username},
                 {"displayName", request.displayName},
                 {"requireBoth", request.requireBoth}};
    // The desktop's country stands in when the caller gives none; if that is unknown too, the
    // field is left out of the body.
    const std::string country = request.country.empty() ? DesktopCountry() : request.country;
    if (!country.empty()) body["country"] = country;
    HttpCall call{HttpCall::Method::Post, "/v1/register", {}, Body(body)};
    LoginCall(std::move(call), std::move(onSuccess), std::move(onError));
}

void HttpBackendClient::LoginWithEmail(const std::string& email, const std::string& password, LoginHandler onSuccess,
                                       ErrorHandler onError) {
    HttpCall call{HttpCall::Method::Post, "/v1/login", {}, Body({{"email", email}, {"password", password}})};
    LoginCall(std::move(call), std::move(onSuccess), std::move(onError));
}

void HttpBackendClient::Logout(DoneHandler onSuccess, ErrorHandler onError) {
    HttpCall call{HttpCall::Method::Post, "/v1/logout", {}, "{}", session_->token};
    // Must follow the building of the call, which copies the token: cleared earlier, the request
    // would carry no session to revoke. It does not wait for the answer, so the player is logged
    // out here even when the request fails.
    ForgetAllCredentials();
    Send<bool>(std::move(call), [](const std::string&) { return true; },
               [onSuccess](Session&, bool) {
                   if (onSuccess) onSuccess();
               },
               std::move(onError));
}

void HttpBackendClient::SendAccountRecoveryEmail(const std::string& email, const std::string& titleId,
                                                 DoneHandler onSuccess, ErrorHandler onError) {
    HttpCall call{HttpCall::Method::Post, "/v1/recovery", {}, Body({{"email", email}, {"titleId", titleId}})};
    Send<bool>(std::move(call), [](const std::string&) { return true; },
               [onSuccess](Session&, bool) {
                   if (onSuccess) onSuccess();
               },
               std::move(onError));
}

void HttpBackendClient::UpdateDisplayName(const std::string& displayName,
                                          std::function<void(const std::string&)> onSuccess, ErrorHandler onError) {
    HttpCall call{HttpCall::Method::Post, "/v1/profile/display-name", {}, Body({{"displayName", displayName}}),
                  session_->token};
    // Hands back the name found in the answer, which may differ from the one submitted, so callers
    // should show that one.
    Send<std::string>(std::move(call), [](const std::string& body) { return StringField(ParseObject(body), "displayName"); },
                      [onSuccess](Session&, const std::string& stored) {
                          if (onSuccess) onSuccess(stored);
                      },
                      std::move(onError));
}

void HttpBackendClient::UpdatePlayerStatistic(const std::string& name, int32_t value, DoneHandler onSuccess,
                                              ErrorHandler onError) {
    // For the name "coins" and the value 500 the body is
    // {"statistics":[{"name":"coins","value":500}]}.
    json body = {{"statistics", json::array({{{"name", name}, {"value", value}}})}};
    HttpCall call{HttpCall::Method::Post, "/v1/statistics", {}, Body(body), session_->token};
    // Merged per statistic and session: a burst of submissions sends the latest value.
    Send<bool>(std::move(call), [](const std::string&) { return true; },
               [onSuccess](Session&, bool) {
                   if (onSuccess) onSuccess();
               },
               std::move(onError), "statistic:" + name + ":" + session_->token);
}

void HttpBackendClient::GetLeaderboard(const std::string& statistic, int start, int maxResults,
                                       std::function<void(const std::vector<LeaderboardEntry>&)> onSuccess,
                                       ErrorHandler onError) {
    // A Get call carries its arguments as query pairs, so the numbers are sent as text and the
    // body stays empty.
    HttpCall call{HttpCall::Method::Get,
                  "/v1/leaderboard",
                  {{"statistic", statistic}, {"start", std::to_string(start)}, {"max", std::to_string(maxResults)}},
                  {},
                  session_->token};
    Send<std::vector<LeaderboardEntry>>(std::move(call), ReadLeaderboard,
                                        [onSuccess](Session&, const std::vector<LeaderboardEntry>& entries) {
                                            if (onSuccess) onSuccess(entries);
                                        },
                                        std::move(onError));
}

void HttpBackendClient::GetPlayerPosition(const std::string& statistic,
                                          std::function<void(std::optional<int>)> onSuccess, ErrorHandler onError) {
    HttpCall call{HttpCall::Method::Get,
                  "/v1/leaderboard/around-me",
                  {{"statistic", statistic}, {"max", "1"}},
                  {},
                  session_->token};
    // ReadPosition's nullopt is passed on as success, so a player without a value does not end up
    // in onError.
    Send<std::optional<int>>(std::move(call), ReadPosition,
                             [onSuccess](Session&, const std::optional<int>& position) {
                                 if (onSuccess) onSuccess(position);
                             },
                             std::move(onError));
}

void HttpBackendClient::ForgetAllCredentials() {
    // Clears the fields but keeps the Session object: replacing it would expire the weak pointers
    // of pending requests, and their handlers, including the one of a Logout under way, would
    // never run.
    session_->token.clear();
    session_->playerId.clear();
}

}  // namespace platform
