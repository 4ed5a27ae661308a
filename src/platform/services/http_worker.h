#pragma once
// HttpWorker: sends HTTP requests to one service on a few connections of its
// own, each served by its own thread, oldest request first. Its callers never
// wait: a request's `done` runs on a worker thread with the answer (or the
// transport failure), and is expected to post whatever the game must see to
// the main-thread queue.
//
// What a service can make the game hold is bounded: each request has an
// overall deadline, counted from its submission (a service that answers a
// byte at a time is cut off there, and a request still waiting then is not
// sent), and an answer's body is read up to kMaxAnswerBytes only. A slow
// request holds one connection; the requests after it go out on the others.
// Worker threads never take SIGPIPE: a service that closes the connection
// mid-request is a failed request, not the end of the game.
//
// A request with a merge key replaces one with the same key that is still
// waiting to be sent: the newer request goes out once and every merged
// caller's `done` receives its answer. Requests of one key never go out at
// the same time, so they reach the service in the order they were made.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/http_transport.h"

namespace httplib {
class Client;
}

namespace platform {

class HttpWorker : public HttpTransport {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{2000};
        std::chrono::milliseconds read{5000};   // between two reads of one answer
        std::chrono::milliseconds write{5000};
        std::chrono::milliseconds total{10000};  // a request's whole life, from its submission
    };

    HttpWorker(std::string baseUrl, Timeouts timeouts, size_t connections = 1);
    /// Stops the threads: requests on the wire are cut off, waiting ones are dropped.
    ~HttpWorker();
    HttpWorker(const HttpWorker&) = delete;
    HttpWorker& operator=(const HttpWorker&) = delete;

    /// The same as the destructor; later submissions are dropped.
    void Stop() override;
    void Submit(HttpCall call, Done done, std::string mergeKey = {}) override;
    const std::string& baseUrl() const override { return baseUrl_; }

private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        HttpCall call;
        std::vector<Done> done;
        std::string mergeKey;
        Clock::time_point deadline;
    };
    /// One connection to the service and the thread that sends on it. The
    /// fields other than `client` are guarded by the worker's mutex.
    struct Connection {
        std::unique_ptr<httplib::Client> client;
        std::thread thread;
        Clock::time_point deadline = Clock::time_point::max();  // of the request on the wire
        std::string mergeKey;                                    // of the request on the wire
        bool expired = false;  // the watchdog cut the request on the wire off
        bool cutting = false;  // the watchdog is closing the connection
    };
    void Run(Connection& connection);
    /// Cuts off requests that pass their deadline.
    void Watch();
    /// The oldest waiting job no connection is sending a job of the same key for.
    std::deque<Job>::iterator NextJob();
    HttpAnswer Send(httplib::Client& client, const HttpCall& call);

    const std::string baseUrl_;
    const Timeouts timeouts_;
    std::mutex mutex_;
    std::condition_variable wake_;   // the connections: a job, a finished cut, or stopping
    std::condition_variable watch_;  // the watchdog: a new deadline, or stopping
    std::deque<Job> jobs_;
    std::vector<std::unique_ptr<Connection>> connections_;
    bool stopping_ = false;
    std::thread watchdog_;
};

}  // namespace platform
