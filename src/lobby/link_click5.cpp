/*
 * Gives six controls their exposed names and routes each to its own address field. All of them end
 * in the shared Open, which filters out unset addresses and logs a failed attempt, so a handler
 * needs no error handling of its own.
 */
#include "lobby/link_click5.h"

#include "platform/log/log.h"
#include "platform/scene/world.h"
#include "platform/services/url_opener.h"

namespace game {

LinkClick5::LinkClick5() {
    Expose("linkFunc", [this] { linkFunc(); });
    Expose("link777Func", [this] { link777Func(); });
    Expose("linkSam", [this] { linkSam(); });
    Expose("WebCas", [this] { WebCas(); });
    Expose("WebCasPrivacy", [this] { WebCasPrivacy(); });
    Expose("DeveloperGames", [this] { DeveloperGames(); });
}

void LinkClick5::Open(const std::string& url) {
    // An unset address stops here with an error naming the cause, and the opener is not called.
    if (url.empty()) {
        platform::Log::Error("LinkClick5: no address is set for this link");
        return;
    }
    // A false result from the opener is only logged; the caller is not told.
    if (!platform::World::Current().services().Get<platform::UrlOpener>().Open(url))
        platform::Log::Warning("could not open " + url);
}

void LinkClick5::linkFunc() { Open(gameLink); }
void LinkClick5::link777Func() { Open(game777Link); }
void LinkClick5::linkSam() { Open(samLink); }
void LinkClick5::WebCas() { Open(webPage); }
void LinkClick5::WebCasPrivacy() { Open(privacyPage); }
void LinkClick5::DeveloperGames() { Open(developerPage); }

}  // namespace game
