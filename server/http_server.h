// The service's HTTP/1.1 server, event-driven on Asio with Boost.Beast's
// parser. The network side runs on a few I/O threads; handlers run on a pool
// of worker threads, so an idle or slow connection holds no thread, only a
// socket and its buffer. It bounds everything one peer can make it hold:
// the header block (bytes and fields), the body whatever its framing, the
// time to send the headers and the body, the idle time between requests,
// and the connections open per address and in all.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "server/http_request.h"
#include "server/http_response.h"

namespace server {

class HttpServer {
public:
    struct Limits {
        std::size_t headerBytes = 8 * 1024;
        std::size_t headerFields = 64;
        std::size_t bodyBytes = 16 * 1024;
        std::chrono::milliseconds headerTimeout{10'000};  // from the first byte of a request to its last header
        std::chrono::milliseconds bodyTimeout{10'000};
        std::chrono::milliseconds idleTimeout{30'000};    // between requests on a kept-alive connection
        std::chrono::milliseconds writeTimeout{10'000};
        std::size_t maxConnections = 10'000;
        std::size_t maxConnectionsPerAddress = 256;
        // A reverse proxy that holds many clients' connections: no per-address cap.
        std::string unlimitedAddress;
    };

    // Called exactly once when an answer is ready.
    using Done = std::function<void()>;
    // Fills the answer and calls done, at once or later (from any thread).
    using Handler = std::function<void(const HttpRequest&, HttpResponse&, Done)>;
    // Runs when a request's header has arrived, before its body is read:
    // false refuses it with the answer it filled.
    using Admission = std::function<bool(const HttpRequest&, HttpResponse&)>;
    using Logger = std::function<void(const HttpRequest&, const HttpResponse&, std::chrono::microseconds)>;
    // The answer for a request the server itself refuses (400, 404, 413, 431, 503).
    using ErrorPage = std::function<HttpResponse(int status)>;
    // Where a route's handler runs: on a worker, or on the I/O thread that
    // read the request, which saves handing it over. Only a handler that
    // never waits runs there: it answers at once or hands its work to a
    // thread of its own.
    enum class Runs { kOnWorker, kInline };

    HttpServer(Limits limits, std::size_t workerThreads, std::size_t ioThreads);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    // Serves HTTPS with the PEM certificate and key; throws when they do not load.
    void UseTls(const std::string& certFile, const std::string& keyFile);
    // Binds and listens; port 0 picks a free one. Returns the port; throws on failure.
    int Listen(const std::string& address, int port);

    void Route(const std::string& method, const std::string& path, Handler handler, Runs runs = Runs::kOnWorker);
    void SetAdmission(Admission admission) { admission_ = std::move(admission); }
    void SetLogger(Logger logger) { logger_ = std::move(logger); }
    void SetErrorPage(ErrorPage page) { errorPage_ = std::move(page); }

    // Serves until Stop and returns once every request in flight is answered.
    void Run();
    // From any thread: no new connections; idle ones close; busy ones close
    // after their answer.
    void Stop();
    // Runs work on a worker thread after delay (also while stopping).
    void After(std::chrono::milliseconds delay, std::function<void()> work);

    std::size_t OpenConnections() const { return open_.load(); }
    bool Stopping() const { return stopping_.load(); }

private:
    template <typename Stream>
    friend class HttpConnection;

    // What Stop needs of a connection: whether it waits for a request, and
    // how to close it on its own strand.
    struct ConnectionState {
        bool idle = true;  // touched only on the connection's strand
        std::function<void()> close;
    };

    void Accept();
    void Started(const std::string& address, const std::shared_ptr<ConnectionState>& state);
    void Ended(const std::string& address, const std::shared_ptr<ConnectionState>& state);
    // Hands the request to its handler (on a worker, or here for an inline
    // route); answer runs when it is done.
    void Dispatch(const HttpRequest& request, HttpResponse& response, std::function<void()> answer);
    HttpResponse Error(int status) const;

    Limits limits_;
    boost::asio::io_context io_;
    boost::asio::thread_pool workers_;
    std::size_t ioThreads_;
    boost::asio::ip::tcp::acceptor acceptor_;
    std::optional<boost::asio::ssl::context> tls_;
    struct Routed {
        Handler handler;
        Runs runs;
    };
    std::map<std::pair<std::string, std::string>, Routed> routes_;
    Admission admission_;
    Logger logger_;
    ErrorPage errorPage_;

    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> open_{0};
    std::mutex connectionsMutex_;
    std::unordered_map<std::string, std::size_t> perAddress_;
    std::unordered_map<ConnectionState*, std::shared_ptr<ConnectionState>> connections_;
};

}  // namespace server
