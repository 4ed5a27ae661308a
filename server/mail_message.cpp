/*
 * Builds the bytes of one e-mail from the parts a MailMessage holds. Text writes the headers, then
 * looks at the body to choose between sending it as it is and passing it through QuotedPrintable.
 * Both ways drop CR and turn LF into CRLF, so a body may come with either kind of line end.
 */
#include "server/mail_message.h"

#include <algorithm>
#include <ctime>

namespace server {

namespace {

// The names come from tables because strftime would follow the locale; gmtime_r gives UTC, which
// makes the fixed +0000 true.
std::string RfcDate(std::chrono::system_clock::time_point date) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(date);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    static const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

}  // namespace

std::string MailMessage::QuotedPrintable(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    std::size_t lineLength = 0;
    // A piece goes in whole, so a break never splits an escape. The limit of 75 leaves a column
    // for the "=": with 73 characters on the line, "=C3" would make 76 and starts a new line.
    auto put = [&](const std::string& piece) {
        // Soft line break: a line may hold at most 76 characters.
        if (lineLength + piece.size() > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            out += "\r\n";
            lineLength = 0;
            continue;
        }
        if (c == '\r') continue;
        // A space before a line end is written as =20, since trailing blanks may be stripped on
        // the way.
        bool lineEnd = i + 1 == text.size() || text[i + 1] == '\n' || text[i + 1] == '\r';
        bool plain = (c >= 33 && c <= 126 && c != '=') || (c == ' ' && !lineEnd);
        if (plain) {
            put(std::string(1, static_cast<char>(c)));
        } else {
            put(std::string{'=', kHex[c >> 4], kHex[c & 15]});
        }
    }
    return out;
}

std::string MailMessage::Text(std::chrono::system_clock::time_point date, const std::string& messageId) const {
    std::string text;
    text += "Date: " + RfcDate(date) + "\r\n";
    text += "From: " + from_ + "\r\n";
    text += "To: " + to_ + "\r\n";
    text += "Subject: " + subject_ + "\r\n";
    text += "Message-ID: <" + messageId + ">\r\n";
    text += "MIME-Version: 1.0\r\n";
    text += "Content-Type: text/plain; charset=utf-8\r\n";
    // Plain ASCII goes as it is (a link stays whole and readable); anything
    // else as quoted-printable.
    bool plain = std::all_of(body_.begin(), body_.end(), [](char c) { return c > 0 && c < 127; });
    // Longest body line without its LF: "ab", LF, "cde" gives 3. Past the 998 characters RFC 5322
    // allows, even plain ASCII goes as quoted-printable, whose soft breaks keep lines short.
    std::size_t longest = 0, line = 0;
    for (char c : body_) line = c == '\n' ? 0 : line + 1, longest = std::max(longest, line);
    if (plain && longest <= 998) {
        text += "Content-Transfer-Encoding: 7bit\r\n\r\n";
        for (char c : body_) {
            if (c == '\n') text += "\r\n";
            else if (c != '\r') text += c;
        }
    } else {
        text += "Content-Transfer-Encoding: quoted-printable\r\n\r\n";
        text += QuotedPrintable(body_);
    }
    if (text.size() < 2 || text.compare(text.size() - 2, 2, "\r\n") != 0) text += "\r\n";
    return text;
}

}  // namespace server
