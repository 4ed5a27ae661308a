#pragma once
// A small HTTP server on a free loopback port, running on its own thread for
// the length of a test: it stands in for a service that answers slowly or
// with something unreadable, which the real one never does.
#include <httplib.h>

#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
public:
    httplib::Server server;

    /// Starts listening; handlers may be added before or after.
    void Start() {
        port_ = server.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~LocalHttpServer() {
        server.stop();
        if (thread_.joinable()) thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int port() const { return port_; }

private:
    int port_ = 0;
    std::thread thread_;
};

}  // namespace testing_support
