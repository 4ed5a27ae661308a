/*
 * Implements a blocking IPv4 connection whose reads are bounded by poll and whose sends are
 * bounded by a socket timeout. The constructor leaves fd_ at -1 on failure, so callers should
 * check Connected first. ReadResponse and ClosedWithin turn their timeout into one deadline, so a
 * slow trickle of bytes cannot prolong the wait.
 */
#include "server/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>

namespace server_test {

namespace {

using Clock = std::chrono::steady_clock;

// A passed deadline gives 0, because poll would take a negative timeout as waiting forever.
int Remaining(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left < 0 ? 0 : static_cast<int>(left);
}

// Header and body complete by the answer's Content-Length.
bool Complete(const std::string& text) {
    auto end = text.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    auto at = text.find("Content-Length: ");
    // A match beyond the blank line lies in the body and does not count as a header.
    if (at == std::string::npos || at > end) at = text.find("content-length: ");
    if (at == std::string::npos || at > end) return true;
    // 16 is the length of the header name with its colon and space. If the blank line is at 40 and
    // the length is 5, the answer is whole at 40 + 4 + 5 = 49 bytes.
    std::size_t length = std::strtoul(text.c_str() + at + 16, nullptr, 10);
    return text.size() >= end + 4 + length;
}

}  // namespace

RawConnection::RawConnection(const std::string& host, int port, const std::string& from) {
    fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    if (!from.empty()) {
        sockaddr_in local{};
        local.sin_family = AF_INET;
        inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        // The local port stays 0, so the system chooses one.
        bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, host.c_str(), &address.sin_addr);
    timeval timeout{5, 0};
    // On Linux the send timeout limits connect as well.
    setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd_);
        fd_ = -1;
    }
}

RawConnection::~RawConnection() {
    if (fd_ >= 0) close(fd_);
}

bool RawConnection::Send(std::string_view bytes) {
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a closed peer into an error instead of a SIGPIPE that would end the
        // test program.
        ssize_t n = send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string RawConnection::ReadOnce(std::chrono::milliseconds timeout) {
    pollfd fd{fd_, POLLIN, 0};
    if (poll(&fd, 1, static_cast<int>(timeout.count())) <= 0) return "";
    char buffer[65536];
    ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
    return n > 0 ? std::string(buffer, static_cast<std::size_t>(n)) : "";
}

std::string RawConnection::ReadResponse(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    std::string text;
    while (!Complete(text)) {
        pollfd fd{fd_, POLLIN, 0};
        if (poll(&fd, 1, Remaining(deadline)) <= 0) break;
        char buffer[65536];
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return text;
}

bool RawConnection::ClosedWithin(std::chrono::milliseconds timeout) {
    auto deadline = Clock::now() + timeout;
    for (;;) {
        pollfd fd{fd_, POLLIN, 0};
        if (poll(&fd, 1, Remaining(deadline)) <= 0) return false;
        char buffer[65536];
        ssize_t n = recv(fd_, buffer, sizeof buffer, 0);
        // Data still arriving is dropped; an end of stream or a reset both count as closed.
        if (n <= 0) return true;
    }
}

int RawConnection::Status(const std::string& response) {
    // "HTTP/1.1 200" has 12 characters, with the code starting at offset 9.
    if (response.rfind("HTTP/1.", 0) != 0 || response.size() < 12) return 0;
    return std::atoi(response.c_str() + 9);
}

}  // namespace server_test
