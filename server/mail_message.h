// One plain-text e-mail in Internet message form (RFC 5322): headers with
// CRLF line ends, a Date, a unique Message-ID; UTF-8 text beyond ASCII is
// sent as quoted-printable so that the message stays 7-bit.
#pragma once

#include <chrono>
#include <string>

namespace server {

class MailMessage {
public:
    MailMessage(std::string from, std::string to, std::string subject, std::string body)
        : from_(std::move(from)), to_(std::move(to)), subject_(std::move(subject)), body_(std::move(body)) {}

    const std::string& From() const { return from_; }
    const std::string& To() const { return to_; }
    // The whole message. from, to and subject are plain ASCII without line
    // breaks (the callers' addresses are checked, the subject is ours).
    std::string Text(std::chrono::system_clock::time_point date, const std::string& messageId) const;

    static std::string QuotedPrintable(const std::string& text);

private:
    std::string from_;
    std::string to_;
    std::string subject_;
    std::string body_;
};

}  // namespace server
