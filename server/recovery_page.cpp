/*
 * Assembles the recovery pages as strings. Form and Notice build the body and pass it to Page,
 * which adds the shared head and style. Escaping happens where a value meets the markup, once per
 * value.
 */
#include "server/recovery_page.h"

namespace server {

namespace {

// Escapes title but inserts content as it stands, so callers must have escaped the values inside
// it.
std::string Page(const std::string& title, const std::string& content) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" + RecoveryPage::Escape(title) + "</title>"
           "<style>body{font-family:sans-serif;max-width:28em;margin:3em auto;padding:0 1em}"
           "label,input,button{display:block;width:100%;margin:.4em 0;font-size:1.1em}"
           ".error{color:#b00020}</style></head><body>" + content + "</body></html>\n";
}

}  // namespace

// Covers both quote characters as well, so the result also fits inside a quoted attribute. It is
// not idempotent: a second pass turns the "&" of an entity into "&amp;" and the reader sees the
// entity's code.
std::string RecoveryPage::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// The token travels in a hidden field, so the post carries it back. The minimum of 6 and the
// required marks are enforced by the browser only, and nothing in the page compares the two
// passwords.
std::string RecoveryPage::Form(const std::string& token, const std::string& message) {
    std::string error = message.empty() ? "" : "<p class=\"error\">" + Escape(message) + "</p>";
    return Page("Choose a new password",
                "<h1>Choose a new password</h1>" + error +
                    "<form method=\"post\" action=\"/v1/recover\">"
                    "<input type=\"hidden\" name=\"token\" value=\"" + Escape(token) + "\">"
                    "<label for=\"password\">New password</label>"
                    "<input id=\"password\" name=\"password\" type=\"password\" minlength=\"6\" required "
                    "autocomplete=\"new-password\">"
                    "<label for=\"confirm\">The same password again</label>"
                    "<input id=\"confirm\" name=\"confirm\" type=\"password\" minlength=\"6\" required "
                    "autocomplete=\"new-password\">"
                    "<button type=\"submit\">Set the new password</button></form>");
}

// heading goes to Page unescaped because Page escapes it for the title; the h1 needs its own
// escaping here.
std::string RecoveryPage::Notice(const std::string& heading, const std::string& text) {
    return Page(heading, "<h1>" + Escape(heading) + "</h1><p>" + Escape(text) + "</p>");
}

}  // namespace server
