/*
 * Turns a MailMessage into text and hands it to one of two carriers, chosen by whether smtpUrl is
 * empty. Send makes one id per message, which serves both as the left part of the Message-ID and
 * as the file name in the outbox. The relay path runs one blocking libcurl transfer that pulls the
 * text through ReadUpload. Either carrier reports failure by throwing after it has cleaned up.
 */
#include "server/mailer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>

namespace server {

namespace {

// Microseconds since the epoch, a dot and 64 random bits as 16 hex digits; the random part keeps
// two messages of the same microsecond apart. Digits, letters a to f and a dot fit both a file
// name and a Message-ID.
std::string UniqueId() {
    unsigned char bytes[8];
    randombytes_buf(bytes, sizeof bytes);
    char hex[17];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    auto micros = std::chrono::duration_cast<std::chrono::microseconds>(
                      std::chrono::system_clock::now().time_since_epoch())
                      .count();
    return std::to_string(micros) + "." + hex;
}

std::string Domain(const std::string& address) {
    auto at = address.rfind('@');
    return at == std::string::npos ? "localhost" : address.substr(at + 1);
}

bool LoopbackRelay(const std::string& url) {
    for (const char* host : {"smtp://127.", "smtp://localhost", "smtp://[::1]"})
        if (url.rfind(host, 0) == 0) return true;
    return false;
}

// Borrows the text, which must stay alive until curl_easy_perform has returned.
struct Upload {
    const std::string* text;
    std::size_t offset = 0;
};

// Hands out the next part of the text; returning 0 tells libcurl that the upload is complete. With
// room for 16384 bytes, a text of 20000 goes out as 16384, then 3616, then 0.
std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    std::size_t room = size * count;
    std::size_t left = upload->text->size() - upload->offset;
    std::size_t n = left < room ? left : room;
    std::memcpy(buffer, upload->text->data() + upload->offset, n);
    upload->offset += n;
    return n;
}

}  // namespace

Mailer::Mailer(Settings settings) : settings_(std::move(settings)) {
    if (settings_.smtpUrl.empty()) std::filesystem::create_directories(settings_.outbox);
}

void Mailer::Send(const MailMessage& message) const {
    std::string id = UniqueId();
    std::string text = message.Text(std::chrono::system_clock::now(), id + "@" + Domain(message.From()));
    if (settings_.smtpUrl.empty()) {
        WriteToOutbox(text, id);
    } else {
        SendToRelay(message, text);
    }
}

void Mailer::WriteToOutbox(const std::string& text, const std::string& id) const {
    // Written under a temporary name and renamed, so that a reader of the
    // folder never sees half a message. Readable only by the server's user:
    // the message holds a live recovery link.
    auto final = settings_.outbox / (id + ".eml");
    auto partial = settings_.outbox / ("." + id + ".tmp");
    // O_EXCL makes an existing file of that name an error instead of overwriting it.
    int fd = ::open(partial.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) throw std::runtime_error("cannot write to the outbox " + settings_.outbox.string());
    std::size_t written = 0;
    // One write may take only part of the text, so the loop goes on from where it stopped; an
    // error leaves written short, which the check below sees.
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data is flushed to disk before the rename, so the final name is not given to contents
    // still waiting in memory.
    bool ok = written == text.size() && ::fsync(fd) == 0;
    // close stands first so that it runs even when ok is already false.
    ok = ::close(fd) == 0 && ok;
    std::error_code ec;
    if (ok) std::filesystem::rename(partial, final, ec);
    if (!ok || ec) {
        std::filesystem::remove(partial, ec);
        throw std::runtime_error("cannot write to the outbox " + settings_.outbox.string());
    }
}

void Mailer::SendToRelay(const MailMessage& message, const std::string& text) const {
    CURL* curl = curl_easy_init();
    if (!curl) throw std::runtime_error("libcurl cannot start");
    Upload upload{&text};
    std::string from = "<" + message.From() + ">";
    // libcurl does not copy this list, so it is freed only after the transfer.
    curl_slist* recipients = curl_slist_append(nullptr, ("<" + message.To() + ">").c_str());
    curl_easy_setopt(curl, CURLOPT_URL, settings_.smtpUrl.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, ReadUpload);
    curl_easy_setopt(curl, CURLOPT_READDATA, &upload);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 10L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    // Keeps libcurl from using signals for its timeouts, which would not suit a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A relay across the network is spoken to only over TLS; a relay on this
    // machine may take plain SMTP.
    curl_easy_setopt(curl, CURLOPT_USE_SSL, LoopbackRelay(settings_.smtpUrl) ? CURLUSESSL_TRY : CURLUSESSL_ALL);
    if (!settings_.smtpUser.empty()) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, settings_.smtpUser.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, settings_.smtpPassword.c_str());
    }
    CURLcode rc = curl_easy_perform(curl);
    // Both are released before rc is looked at, so the throw below leaks neither.
    curl_slist_free_all(recipients);
    curl_easy_cleanup(curl);
    if (rc != CURLE_OK) throw std::runtime_error(std::string("the mail relay refused the message: ") +
                                                 curl_easy_strerror(rc));
}

}  // namespace server
