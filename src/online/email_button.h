#pragma once
// EmailButton: opens the desktop's e-mail program with a prepared request to
// the game's support to delete the player's online account.
#include <string>

#include "platform/scene/component.h"

namespace game {

class EmailButton : public platform::Component {
public:
    /// The support address (a setting).
    std::string emailAddress = "support@slots.example.org";
    std::string subject = "Delete my account";
    std::string body = "Hi, i want you to delete my account linked to this e-mail:";

    void OpenEmailClient();
    /// The "mailto:" address OpenEmailClient opens.
    std::string MailtoUrl() const;
};

}  // namespace game
