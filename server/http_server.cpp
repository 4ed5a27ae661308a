/*
 * Accepts connections, counts them against the limits and passes their requests to the registered
 * handlers. Listen opens the port, and Run then lends threads to io_, where Accept gives each
 * socket a strand and an HttpConnection of its own. The connection reports through Started and
 * Ended and hands requests to Dispatch; connectionsMutex_ guards the tables behind these. Routes,
 * hooks and TLS are read without a lock, so they must be set before Run.
 */
#include "server/http_server.h"

#include <sys/resource.h>

#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/ip/address.hpp>
#include <stdexcept>

#include "server/http_connection.h"

namespace server {

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;

namespace {

// Thousands of idle connections need as many descriptors: take what the
// system allows this process.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        setrlimit(RLIMIT_NOFILE, &limit);
    }
}

}  // namespace

// A thread count of zero becomes one, since without a thread nothing posted would ever run.
HttpServer::HttpServer(Limits limits, std::size_t workerThreads, std::size_t ioThreads)
    : limits_(std::move(limits)),
      workers_(workerThreads == 0 ? 1 : workerThreads),
      ioThreads_(ioThreads == 0 ? 1 : ioThreads),
      acceptor_(io_) {
    RaiseDescriptorLimit();
}

HttpServer::~HttpServer() {
    Stop();
    workers_.join();
}

void HttpServer::UseTls(const std::string& certFile, const std::string& keyFile) {
    tls_.emplace(asio::ssl::context::tls_server);
    tls_->set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_sslv2 |
                      asio::ssl::context::no_sslv3 | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1);
    boost::system::error_code ec;
    tls_->use_certificate_chain_file(certFile, ec);
    if (!ec) tls_->use_private_key_file(keyFile, asio::ssl::context::pem, ec);
    if (ec) {
        // Accept takes a filled tls_ to mean HTTPS, so a half-loaded context must not stay behind.
        tls_.reset();
        throw std::runtime_error("cannot load the TLS certificate or key: " + ec.message());
    }
}

int HttpServer::Listen(const std::string& address, int port) {
    boost::system::error_code ec;
    auto ip = asio::ip::make_address(address, ec);
    if (ec) throw std::runtime_error("cannot listen on " + address + ": not an IP address");
    tcp::endpoint endpoint(ip, static_cast<unsigned short>(port));
    acceptor_.open(endpoint.protocol(), ec);
    // Lets a restarted server bind while connections of the previous process still linger in
    // TIME_WAIT.
    if (!ec) acceptor_.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) throw std::runtime_error("cannot listen on " + address + " port " + std::to_string(port) + ": " + ec.message());
    // Asks the socket rather than returning the argument, because for port 0 the system has chosen
    // the number.
    return acceptor_.local_endpoint().port();
}

void HttpServer::Route(const std::string& method, const std::string& path, Handler handler, Runs runs) {
    // Method and path must match exactly, and a second registration of the same pair replaces the
    // first.
    routes_[{method, path}] = {std::move(handler), runs};
}

void HttpServer::Run() {
    Accept();
    std::vector<std::thread> threads;
    // Counts from 1 because the calling thread serves too: with four I/O threads, three are
    // started here.
    for (std::size_t i = 1; i < ioThreads_; ++i) threads.emplace_back([this] { io_.run(); });
    // Returns when io_ has no work left: the acceptor closed, the connections ended and the guards
    // taken in Dispatch released.
    io_.run();
    for (auto& thread : threads) thread.join();
    workers_.join();
}

void HttpServer::Stop() {
    if (stopping_.exchange(true)) return;
    asio::post(io_, [this] {
        boost::system::error_code ignored;
        acceptor_.close(ignored);
    });
    // The flag was set before this lock is taken. A connection is therefore either in the table
    // now or sees the flag in Started, and none slips between.
    std::lock_guard lock(connectionsMutex_);
    for (auto& [key, state] : connections_) state->close();
}

void HttpServer::After(std::chrono::milliseconds delay, std::function<void()> work) {
    // The timer is captured by its own callback, which keeps it alive until it fires.
    auto timer = std::make_shared<asio::steady_timer>(io_, delay);
    timer->async_wait([this, timer, work = std::move(work)](const boost::system::error_code&) mutable {
        asio::post(workers_, std::move(work));
    });
}

void HttpServer::Accept() {
    // Each socket gets a new strand, so one connection's steps never run at the same time even
    // with several I/O threads.
    acceptor_.async_accept(asio::make_strand(io_), [this](boost::system::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
        if (ec) {
            // Out of descriptors or memory for a moment: try again shortly
            // rather than spin.
            auto timer = std::make_shared<asio::steady_timer>(io_, std::chrono::milliseconds(50));
            timer->async_wait([this, timer](const boost::system::error_code&) { Accept(); });
            return;
        }
        boost::system::error_code ignored;
        // Sends small answers at once instead of waiting to fill a packet.
        socket.set_option(tcp::no_delay(true), ignored);
        std::string address = socket.remote_endpoint(ignored).address().to_string();
        bool refuse = false;
        {
            std::lock_guard lock(connectionsMutex_);
            std::size_t& mine = perAddress_[address];
            // Tested before counting: at a cap of 256, the 257th connection finds 256 and is
            // refused. Refused ones are counted as well, because Ended takes every connection off
            // again.
            refuse = open_.load() >= limits_.maxConnections ||
                     (address != limits_.unlimitedAddress && mine >= limits_.maxConnectionsPerAddress);
            ++mine;
            ++open_;
        }
        beast::tcp_stream stream(std::move(socket));
        if (tls_) {
            HttpConnection<beast::ssl_stream<beast::tcp_stream>>::Start(
                *this, beast::ssl_stream<beast::tcp_stream>(std::move(stream), *tls_), address, refuse);
        } else {
            HttpConnection<beast::tcp_stream>::Start(*this, std::move(stream), address, refuse);
        }
        // Only now is the next connection awaited, so one accept is pending at a time.
        Accept();
    });
}

void HttpServer::Started(const std::string&, const std::shared_ptr<ConnectionState>& state) {
    std::lock_guard lock(connectionsMutex_);
    connections_[state.get()] = state;
    if (stopping_) state->close();
}

void HttpServer::Ended(const std::string& address, const std::shared_ptr<ConnectionState>& state) {
    std::lock_guard lock(connectionsMutex_);
    connections_.erase(state.get());
    auto found = perAddress_.find(address);
    // Dropping an address at zero keeps the table from growing with every client ever seen.
    if (found != perAddress_.end() && --found->second == 0) perAddress_.erase(found);
    --open_;
}

void HttpServer::Dispatch(const HttpRequest& request, HttpResponse& response, std::function<void()> answer) {
    // The I/O threads stay busy until the answer is written.
    auto guard = std::make_shared<asio::executor_work_guard<asio::io_context::executor_type>>(io_.get_executor());
    auto route = routes_.find({request.method, request.path});
    // Request and response are held by reference, so the caller must keep both until answer has
    // run.
    auto run = [this, &request, &response, route, answer = std::move(answer), guard] {
        if (route == routes_.end()) {
            response = Error(404);
            answer();
            return;
        }
        // Answering resumes the waiting coroutine, which may happen only once; a second call of
        // done, even from another thread, is ignored.
        auto once = std::make_shared<std::atomic<bool>>(false);
        route->second.handler(request, response, [answer, guard, once] {
            if (!once->exchange(true)) answer();
        });
    };
    if (route != routes_.end() && route->second.runs == Runs::kInline) {
        run();
    } else {
        asio::post(workers_, std::move(run));
    }
}

HttpResponse HttpServer::Error(int status) const {
    // Without an error page the answer is the bare status with an empty body.
    if (errorPage_) return errorPage_(status);
    HttpResponse response;
    response.status = status;
    return response;
}

}  // namespace server
