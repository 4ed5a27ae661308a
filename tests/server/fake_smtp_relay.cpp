/*
 * Runs a small SMTP server on a thread of its own. The constructor opens the listener and starts
 * Serve, which takes one connection at a time and hands it to Talk. Talk collects a message and
 * adds it to the list that Mails copies out, and a mutex guards that list between the two threads.
 */
#include "server/fake_smtp_relay.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace server_test {

namespace {

// Reads one CRLF-ended line; false when the peer is gone or slow.
bool ReadLine(int fd, std::string& buffer, std::string& line) {
    // The five seconds count anew for each line, not for the whole connection.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    for (;;) {
        auto end = buffer.find("\r\n");
        if (end != std::string::npos) {
            line = buffer.substr(0, end);
            // Bytes after the line stay in the buffer for the next call, since one read may bring
            // several commands or half of one.
            buffer.erase(0, end + 2);
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        pollfd p{fd, POLLIN, 0};
        // The short wait brings the loop back to the deadline check about every 100 ms.
        if (poll(&p, 1, 100) <= 0) continue;
        char chunk[4096];
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(n));
    }
}

void Say(int fd, const std::string& text) {
    std::string line = text + "\r\n";
    (void)!write(fd, line.data(), line.size());
}

std::string Address(const std::string& command) {
    auto open = command.find('<');
    auto close = command.find('>');
    return open == std::string::npos || close == std::string::npos ? "" : command.substr(open + 1, close - open - 1);
}

}  // namespace

FakeSmtpRelay::FakeSmtpRelay() {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // Port 0 lets the system choose a free port, and getsockname then reads it back. It has to
    // follow bind.
    if (listener_ < 0 || bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(listener_, 4) != 0 || getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("the test mail relay cannot listen");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

FakeSmtpRelay::~FakeSmtpRelay() {
    // On Linux the shutdown wakes a blocked accept4, which then fails and ends Serve. Without it
    // the join could wait for ever.
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
}

std::vector<RelayedMail> FakeSmtpRelay::Mails() {
    std::lock_guard lock(mutex_);
    return mails_;
}

void FakeSmtpRelay::Serve() {
    for (;;) {
        int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) return;
        Talk(connection);
        close(connection);
    }
}

void FakeSmtpRelay::Talk(int fd) {
    std::string buffer, line;
    RelayedMail mail;
    Say(fd, "220 relay.test ESMTP");
    while (ReadLine(fd, buffer, line)) {
        std::string verb = line.substr(0, 4);
        if (verb == "EHLO" || verb == "HELO") {
            // A single-line reply offers no extensions, so a client sees neither STARTTLS nor
            // AUTH.
            Say(fd, "250 relay.test");
        } else if (verb == "MAIL") {
            mail.from = Address(line);
            Say(fd, "250 OK");
        } else if (verb == "RCPT") {
            mail.recipients.push_back(Address(line));
            Say(fd, "250 OK");
        } else if (verb == "DATA") {
            Say(fd, "354 go on");
            while (ReadLine(fd, buffer, line) && line != ".") mail.data += line + "\r\n";
            {
                // The message is stored before "250 queued" goes out, so a sender that has read
                // this reply can count on finding it in Mails.
                std::lock_guard lock(mutex_);
                mails_.push_back(mail);
            }
            Say(fd, "250 queued");
        } else if (verb == "QUIT") {
            Say(fd, "221 bye");
            return;
        } else {
            Say(fd, "250 OK");
        }
    }
}

}  // namespace server_test
