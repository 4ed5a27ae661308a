/*
 * Turns each HttpCall into one browser fetch and passes the answer to the callbacks that asked for
 * it. Submit sends at once, unless a call with the same merge key is on the wire; then the call is
 * parked in waiting_. Send packs all the fetch needs into a heap Request that travels as its
 * userData. Answered takes that Request back, builds the HttpAnswer, runs the callbacks and lets
 * Finished send the parked call.
 */
#include "platform/web/fetch_transport.h"

#include <emscripten/fetch.h>

#include <cstring>

#include "platform/services/percent_encoding.h"

namespace platform::web {

struct FetchTransport::Request {
    std::weak_ptr<FetchTransport*> owner;
    // Holds several callbacks when parked calls were merged; they all get the same answer.
    std::vector<Done> done;
    std::string mergeKey;
    std::string method;
    std::string url;
    std::string body;
    std::vector<std::string> headerTexts;
    // Points into headerTexts, which must not change once this is filled.
    std::vector<const char*> headers;  // name, value, ..., nullptr
};

namespace {

// Finds the header whatever its case; the last one wins, and without one the result is empty. The
// value is copied out before the unpacked pairs are freed.
std::string RetryAfter(emscripten_fetch_t* fetch) {
    const size_t length = emscripten_fetch_get_response_headers_length(fetch);
    if (length == 0) return {};
    std::string raw(length + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, raw.data(), raw.size());
    char** pairs = emscripten_fetch_unpack_response_headers(raw.c_str());
    std::string value;
    for (char** p = pairs; p && p[0] && p[1]; p += 2)
        if (strcasecmp(p[0], "retry-after") == 0) value = p[1];
    emscripten_fetch_free_unpacked_response_headers(pairs);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\r' || value.back() == '\n')) value.pop_back();
    return value;
}

}  // namespace

void FetchTransport::Answered(emscripten_fetch_t* fetch) {
    // Takes back the ownership that Send released, so the request is freed on every way out.
    std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
    HttpAnswer answer;
    // Status 0 means that no HTTP answer came. An error status such as 404 does count as answered,
    // and its body is passed on.
    if (fetch->status == 0) {
        answer.failure = "the game server could not be reached";
        answer.timedOut = fetch->readyState != 4;
    } else if (fetch->numBytes > kMaxAnswerBytes) {
        answer.tooLarge = true;
        answer.status = fetch->status;
        answer.failure = "the answer was larger than " + std::to_string(kMaxAnswerBytes) + " bytes";
    } else {
        answer.answered = true;
        answer.status = fetch->status;
        answer.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
        answer.retryAfter = RetryAfter(fetch);
    }
    // Closing frees the fetch's data, so the body and headers are copied out first.
    emscripten_fetch_close(fetch);
    auto owner = request->owner.lock();
    if (!owner || !*owner) return;  // the transport is gone: so is everyone who asked
    // The key still counts as on the wire here: a callback that submits the same key again parks
    // its call, and Finished sends it.
    for (auto& done : request->done) done(answer);
    (*owner)->Finished(request->mergeKey);
}

FetchTransport::FetchTransport(std::string baseUrl, unsigned timeoutMs)
    : baseUrl_(std::move(baseUrl)), timeoutMs_(timeoutMs), self_(std::make_shared<FetchTransport*>(this)) {}

FetchTransport::~FetchTransport() { Stop(); }

void FetchTransport::Stop() {
    // Fetches under way are not aborted. Clearing the shared pointer makes Answered drop their
    // answers, and neither they nor the parked calls run their callbacks.
    stopped_ = true;
    *self_ = nullptr;
    waiting_.clear();
}

std::string FetchTransport::Target(const HttpCall& call) {
    std::string target = call.path;
    char sep = '?';
    for (const auto& [name, value] : call.query) {
        target += sep;
        target += PercentEncode(name) + "=" + PercentEncode(value);
        sep = '&';
    }
    return target;
}

void FetchTransport::Submit(HttpCall call, Done done, std::string mergeKey) {
    if (stopped_) return;
    // With A on the wire, B is parked and C then takes B's place, but both callbacks are kept: C's
    // answer goes to B's and C's. An empty key never waits.
    if (!mergeKey.empty() && keyOnWire_[mergeKey]) {
        Waiting& w = waiting_[mergeKey];
        w.call = std::move(call);
        w.done.push_back(std::move(done));
        return;
    }
    std::vector<Done> all;
    all.push_back(std::move(done));
    Send(std::move(call), std::move(all), std::move(mergeKey));
}

void FetchTransport::Send(HttpCall call, std::vector<Done> done, std::string mergeKey) {
    auto request = std::make_unique<Request>();
    request->owner = self_;
    request->done = std::move(done);
    request->mergeKey = mergeKey;
    request->method = call.method == HttpCall::Method::Post ? "POST" : "GET";
    request->url = baseUrl_ + Target(call);
    request->body = std::move(call.body);
    if (call.method == HttpCall::Method::Post) request->headerTexts = {"Content-Type", "application/json"};
    if (!call.bearerToken.empty()) {
        request->headerTexts.push_back("Authorization");
        request->headerTexts.push_back("Bearer " + call.bearerToken);
    }
    // Pointers are taken only now, since adding to headerTexts can move its strings.
    for (const std::string& h : request->headerTexts) request->headers.push_back(h.c_str());
    request->headers.push_back(nullptr);
    if (!mergeKey.empty()) keyOnWire_[mergeKey] = true;

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strncpy(attr.requestMethod, request->method.c_str(), sizeof attr.requestMethod - 1);
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = timeoutMs_;
    attr.requestHeaders = request->headers.data();
    if (call.method == HttpCall::Method::Post) {
        attr.requestData = request->body.data();
        attr.requestDataSize = request->body.size();
    }
    // The browser's error path also covers HTTP error statuses, so both lead to Answered, which
    // sorts them by status.
    attr.onsuccess = Answered;
    attr.onerror = Answered;
    const std::string url = request->url;
    attr.userData = request.release();
    emscripten_fetch(&attr, url.c_str());
}

void FetchTransport::Finished(const std::string& mergeKey) {
    if (mergeKey.empty()) return;
    // Cleared first, so that the key is free if nothing is parked; Send sets it again otherwise.
    keyOnWire_[mergeKey] = false;
    auto it = waiting_.find(mergeKey);
    if (it == waiting_.end()) return;
    Waiting next = std::move(it->second);
    waiting_.erase(it);
    Send(std::move(next.call), std::move(next.done), mergeKey);
}

}  // namespace platform::web
