// Sends the service's mails: by default each message becomes one file in an
// outbox folder (for a local set-up, or for another program to deliver);
// with an SMTP relay configured it goes there through libcurl.
#pragma once

#include <filesystem>
#include <string>

#include "server/mail_message.h"

namespace server {

class Mailer {
public:
    struct Settings {
        std::filesystem::path outbox;
        std::string smtpUrl;  // smtp://host:port or smtps://host:port; empty: the outbox
        std::string smtpUser;
        std::string smtpPassword;
    };

    explicit Mailer(Settings settings);

    // Throws std::runtime_error when the message cannot be written or sent.
    void Send(const MailMessage& message) const;
    const Settings& Config() const { return settings_; }

private:
    void WriteToOutbox(const std::string& text, const std::string& id) const;
    void SendToRelay(const MailMessage& message, const std::string& text) const;

    Settings settings_;
};

}  // namespace server
