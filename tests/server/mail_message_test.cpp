/*
 * Builds mails with MailMessage and inspects the text from Text(), which takes the time and the
 * message id as arguments so that the result can be predicted. One test covers headers and line
 * endings, the other the encoding of a body that goes beyond ASCII.
 */
#include "server/mail_message.h"

#include <gtest/gtest.h>

namespace {

using server::MailMessage;

// The 2 keeps the line end of the last header, so a search for a header with its CRLF works for
// that one too.
std::string HeaderBlock(const std::string& text) { return text.substr(0, text.find("\r\n\r\n") + 2); }

TEST(MailMessageTest, IsAnInternetMessageWithCrlfLines) {
    MailMessage message("from@example.org", "to@example.org", "Hello", "line one\nhttp://x/v1/recover?token=ab\n");
    std::string text = message.Text(std::chrono::system_clock::from_time_t(0), "id1@example.org");
    std::string headers = HeaderBlock(text);
    for (const char* header : {"Date: Thu, 01 Jan 1970 00:00:00 +0000\r\n", "From: from@example.org\r\n",
                               "To: to@example.org\r\n", "Subject: Hello\r\n", "Message-ID: <id1@example.org>\r\n",
                               "MIME-Version: 1.0\r\n", "Content-Type: text/plain; charset=utf-8\r\n"})
        EXPECT_NE(headers.find(header), std::string::npos) << header;
    EXPECT_NE(text.find("\r\n\r\nline one\r\nhttp://x/v1/recover?token=ab\r\n"), std::string::npos);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_EQ(text[i - 1], '\r') << "bare line feed at " << i;
        }
    }
}

TEST(MailMessageTest, TextBeyondAsciiIsQuotedPrintableWithShortLines) {
    MailMessage message("f@e.org", "t@e.org", "Hi", "Hallo J\xc3\xbcrgen = " + std::string(100, 'x') + "\n");
    std::string text = message.Text(std::chrono::system_clock::now(), "id@e.org");
    EXPECT_NE(text.find("Content-Transfer-Encoding: quoted-printable"), std::string::npos);
    // The two UTF-8 bytes of the umlaut become =C3=BC, and the equals sign becomes =3D because it
    // starts an escape.
    EXPECT_NE(text.find("J=C3=BCrgen =3D"), std::string::npos);
    std::size_t start = 0;
    // Measures the lines without their CRLF, headers included. The run of 100 letters has to be
    // broken to stay within 76.
    while (start < text.size()) {
        auto end = text.find("\r\n", start);
        EXPECT_LE(end - start, 76u);
        start = end + 2;
    }
    for (unsigned char c : text) EXPECT_LT(c, 128);
}

}  // namespace
