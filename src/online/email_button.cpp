#include "online/email_button.h"

#include "platform/scene/world.h"
#include "platform/services/percent_encoding.h"
#include "platform/services/url_opener.h"

namespace game {
std::string EmailButton::MailtoUrl() const {
    return "mailto:" + emailAddress + "?subject=" + platform::PercentEncode(subject) +
           "&body=" + platform::PercentEncode(body);
}

void EmailButton::OpenEmailClient() { platform::World::Current().services().Get<platform::UrlOpener>().Open(MailtoUrl()); }

}  // namespace game
