#pragma once
// HttpTransport: how the account server's calls travel. A call is submitted
// and its caller never waits: `done` runs later with the answer (or the
// failure), on whatever thread the transport answers on, and is expected to
// post what the game must see to the main-thread queue. The desktop's is the
// HttpWorker (sockets on threads of its own); the browser's uses its fetch.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

struct HttpCall {
    enum class Method { Get, Post } method = Method::Get;
    std::string path;                                          // "/v1/..." without the query
    std::vector<std::pair<std::string, std::string>> query;    // encoded by the worker
    std::string body;                                          // JSON, for a POST
    std::string bearerToken;                                   // "" sends no Authorization
};

struct HttpAnswer {
    bool answered = false;  // false: no whole HTTP answer came (see failure)
    bool timedOut = false;  // no answer within the read timeout or the request's deadline
    bool tooLarge = false;  // the answer's body passed HttpTransport::kMaxAnswerBytes and was not read
    int status = 0;
    std::string body;
    std::string retryAfter;  // the Retry-After header, if any
    std::string failure;     // why no answer came
};

class HttpTransport {
public:
    /// The most of an answer's body that is read (every answer of the service is far smaller).
    static constexpr size_t kMaxAnswerBytes = size_t{1} << 20;
    using Done = std::function<void(const HttpAnswer&)>;

    virtual ~HttpTransport() = default;
    /// Sends `call`; a call with a merge key replaces a waiting one with the same key, and
    /// every merged caller's `done` receives the one answer.
    virtual void Submit(HttpCall call, Done done, std::string mergeKey = {}) = 0;
    /// The service's address ("" for the origin the game was loaded from).
    virtual const std::string& baseUrl() const = 0;
    /// Drops every call still waiting or on the wire; their `done` never runs.
    virtual void Stop() = 0;
};

}  // namespace platform
