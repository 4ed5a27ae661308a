// A mail relay for one test: listens on loopback, speaks just enough SMTP
// to take messages, and keeps what it was sent. Answers for at most a few
// seconds per connection.
#pragma once

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace server_test {

struct RelayedMail {
    std::string from;
    std::vector<std::string> recipients;
    std::string data;
};

class FakeSmtpRelay {
public:
    FakeSmtpRelay();
    ~FakeSmtpRelay();
    FakeSmtpRelay(const FakeSmtpRelay&) = delete;
    FakeSmtpRelay& operator=(const FakeSmtpRelay&) = delete;

    int Port() const { return port_; }
    std::vector<RelayedMail> Mails();

private:
    void Serve();
    void Talk(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::vector<RelayedMail> mails_;
};

}  // namespace server_test
