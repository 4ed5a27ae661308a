#pragma once
// FetchTransport: the account server's calls through the browser's fetch, on
// the page's own thread (a page has no sockets and blocks nothing): each call
// goes out at once and its `done` runs between two frames. A call's deadline
// is the browser's request timeout; an answer larger than kMaxAnswerBytes is
// refused. Calls of one merge key go out one at a time, in order: a newer call
// replaces the one still waiting behind the one on the wire.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/http_transport.h"

struct emscripten_fetch_t;

namespace platform::web {

class FetchTransport : public HttpTransport {
public:
    /// `baseUrl` "" sends to the origin the page came from.
    FetchTransport(std::string baseUrl, unsigned timeoutMs);
    ~FetchTransport() override;
    FetchTransport(const FetchTransport&) = delete;
    FetchTransport& operator=(const FetchTransport&) = delete;

    void Submit(HttpCall call, Done done, std::string mergeKey = {}) override;
    const std::string& baseUrl() const override { return baseUrl_; }
    void Stop() override;

    /// "path?a=1&b=x%20y": the query's names and values percent-encoded.
    static std::string Target(const HttpCall& call);

    struct Request;  // one call on the wire

private:
    struct Waiting {
        HttpCall call;
        std::vector<Done> done;
    };
    void Send(HttpCall call, std::vector<Done> done, std::string mergeKey);
    /// The browser's answer (or failure) to one request.
    static void Answered(emscripten_fetch_t* fetch);
    void Finished(const std::string& mergeKey);

    const std::string baseUrl_;
    const unsigned timeoutMs_;
    /// Shared with the requests on the wire, so that an answer after this transport is gone is dropped.
    std::shared_ptr<FetchTransport*> self_;
    bool stopped_ = false;
    std::map<std::string, bool> keyOnWire_;
    std::map<std::string, Waiting> waiting_;
};

}  // namespace platform::web
