// The small HTML pages of password recovery: the form behind the mailed
// link, and the answers to posting it. Everything put into a page is
// escaped; the pages load nothing and run no script.
#pragma once

#include <string>

namespace server {

class RecoveryPage {
public:
    // The new-password form; message (may be empty) says what went wrong.
    static std::string Form(const std::string& token, const std::string& message);
    // A page with one heading and one line, for success and for dead links.
    static std::string Notice(const std::string& heading, const std::string& text);
    static std::string Escape(const std::string& text);
    // Headers every recovery page carries: no caching, no framing, no
    // referrer (the address holds the link's token).
    static const char* SecurityPolicy() { return "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'"; }
};

}  // namespace server
