#pragma once
// HttpWorker: one thread that sends HTTP requests to one service, in the
// order they were submitted, each bounded by a connect, a read and a write
// timeout. Its callers never wait: a request's `done` runs on the worker
// thread with the answer (or the transport failure), and is expected to post
// whatever the game must see to the main-thread queue.
//
// A request with a merge key replaces one with the same key that is still
// waiting to be sent: the newer request goes out once and every merged
// caller's `done` receives its answer.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Client;
}

namespace platform {

struct HttpCall {
    enum class Method { Get, Post } method = Method::Get;
    std::string path;                                          // "/v1/..." without the query
    std::vector<std::pair<std::string, std::string>> query;    // encoded by the worker
    std::string body;                                          // JSON, for a POST
    std::string bearerToken;                                   // "" sends no Authorization
    std::chrono::milliseconds readTimeout{0};                  // 0: the worker's own
};

struct HttpAnswer {
    bool answered = false;  // false: no HTTP answer came (see failure)
    bool timedOut = false;  // no answer within the read timeout
    int status = 0;
    std::string body;
    std::string retryAfter;  // the Retry-After header, if any
    std::string failure;     // why no answer came
};

class HttpWorker {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{2000};
        std::chrono::milliseconds read{5000};
        std::chrono::milliseconds write{5000};
    };
    using Done = std::function<void(const HttpAnswer&)>;

    HttpWorker(std::string baseUrl, Timeouts timeouts);
    /// Stops the thread: a request on the wire is cut off, waiting ones are dropped.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// The same as the destructor; later submissions are dropped.
    void Stop();
    void Submit(HttpCall call, Done done, std::string mergeKey = {});
    const std::string& baseUrl() const { return baseUrl_; }

private:
    struct Job {
        HttpCall call;
        std::vector<Done> done;
        std::string mergeKey;
    };
    void Run();
    HttpAnswer Send(const HttpCall& call);

    const std::string baseUrl_;
    const Timeouts timeouts_;
    std::unique_ptr<httplib::Client> client_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
