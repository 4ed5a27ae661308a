// A bare TCP connection to a test's server, for what a well-behaved HTTP
// client never sends: broken framing, slow or endless headers and bodies,
// many idle connections. Every wait is bounded.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

namespace server_test {

class RawConnection {
public:
    // Connects from the loopback address from (e.g. 127.0.0.2) when given.
    RawConnection(const std::string& host, int port, const std::string& from = "");
    ~RawConnection();
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return fd_ >= 0; }
    // False once the server has closed the connection.
    bool Send(std::string_view bytes);
    // What one read returns, waiting up to timeout; empty on close or timeout.
    std::string ReadOnce(std::chrono::milliseconds timeout);
    // Reads up to a whole answer (its header and Content-Length body), the
    // server's close or the timeout.
    std::string ReadResponse(std::chrono::milliseconds timeout);
    // True when the server closes the connection within timeout.
    bool ClosedWithin(std::chrono::milliseconds timeout);

    // The status code of an answer's text, 0 when there is none.
    static int Status(const std::string& response);

private:
    int fd_ = -1;
    std::string pending_;
};

}  // namespace server_test
