#pragma once
// LinkClick5: controls that open web pages through the platform's URL opener:
// three other games of the publisher, this game's page, the privacy policy and
// the publisher's store page. The addresses are settings of the build.
#include <string>

#include "platform/scene/component.h"

namespace game {

class LinkClick5 : public platform::Component {
public:
    std::string gameLink, game777Link, samLink;
    std::string webPage, privacyPage, developerPage;

    LinkClick5();

    void linkFunc();
    void link777Func();
    void linkSam();
    void WebCas();
    void WebCasPrivacy();
    void DeveloperGames();

private:
    static void Open(const std::string& url);
};

}  // namespace game
