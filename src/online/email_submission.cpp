/*
 * Start hides the panel if the saved flag is set; an accepted address sets that flag and hides the
 * panel at once.
 */
#include "online/email_submission.h"

#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {

void EmailSubmission::Start() {
    if (platform::World::Current().prefs().GetInt("ShouldHide") == 1 && hide1) hide1->SetActive(false);
}

void EmailSubmission::SubmitEmailWrapper() {
    const std::string address = emailInput ? emailInput->text : std::string();
    if (address.find('@') == std::string::npos || address.find('.') == std::string::npos) {
        platform::Log::Error("Invalid email format!");
        return;
    }
    auto& prefs = platform::World::Current().prefs();
    prefs.SetInt("ShouldHide", 1);
    prefs.Save();
    if (hide1) hide1->SetActive(false);
}

}  // namespace game
