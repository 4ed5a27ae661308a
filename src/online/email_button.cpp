#include "online/email_button.h"

#include "platform/scene/world.h"
#include "platform/services/url_opener.h"

namespace game {
namespace {

/// Encodes text as for a web form (a space becomes "+"), then writes each "+"
/// as "%20" so that e-mail programs show spaces; a typed "+" was already "%2B".
std::string Encode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string form;
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            form += static_cast<char>(c);
        } else if (c == ' ') {
            form += '+';
        } else {
            form += '%';
            form += hex[c >> 4];
            form += hex[c & 15];
        }
    }
    std::string out;
    for (char c : form) out += c == '+' ? std::string("%20") : std::string(1, c);
    return out;
}

}  // namespace

std::string EmailButton::MailtoUrl() const {
    return "mailto:" + emailAddress + "?subject=" + Encode(subject) + "&body=" + Encode(body);
}

void EmailButton::OpenEmailClient() { platform::World::Current().services().Get<platform::UrlOpener>().Open(MailtoUrl()); }

}  // namespace game
