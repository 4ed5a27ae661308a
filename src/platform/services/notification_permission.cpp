/*
 * Asks the player for permission to post reminders and remembers the answer. Request queues the
 * callback and either puts up the dialog or answers at once; a button press goes through Reply,
 * which saves the answer, and then Finish, which closes the dialog and runs the queued callbacks.
 */
#include "platform/services/notification_permission.h"

#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/game_object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"

namespace platform {

NotificationPermission::NotificationPermission(Template question) : question_(std::move(question)) {}

std::shared_ptr<NotificationPermission> NotificationPermission::MakeDefault() {
    return std::make_shared<NotificationPermission>(Template{});
}

// With no answer saved yet the default 0 applies, so the permission counts as not granted.
bool NotificationPermission::Granted() const { return World::Current().prefs().GetInt(kAnswerKey, 0) == 1; }

void NotificationPermission::Request(std::function<void(Answer)> done, bool playerAsked) {
    if (done) waiting_.push_back(std::move(done));
    if (dialog_) return;  // already asking: the one answer goes to every request
    World& world = World::Current();
    // Granting leaves the declined date in place, so after a "Deny" and a later "Allow" on one day
    // only the Granted check keeps that date from counting.
    if (!playerAsked && !Granted() && world.prefs().GetString(kDeclinedOnKey) == world.clock().Now().DateText()) {
        Log::Info("notification permission: declined today, not asked again before tomorrow");
        // Finish rather than Reply: the preferences stay untouched.
        Finish(Answer::Denied);
        return;
    }
    GameObject* go = question_ ? World::Current().Instantiate(question_) : nullptr;
    if (!go) {
        Log::Warning("no notification permission question is set up: the permission stays denied");
        Reply(Answer::Denied);
        return;
    }
    World::Current().DontDestroyOnLoad(go);
    dialog_ = go;
    for (auto [name, answer] : {std::pair{"Allow", Answer::Granted}, std::pair{"Deny", Answer::Denied}}) {
        Transform* t = go->transform()->Find(name);
        auto* button = t ? t->gameObject()->GetComponent<Button>() : nullptr;
        if (!button) {
            Log::Error(std::string("the notification permission question has no '") + name + "' button");
            continue;
        }
        button->AddListener([this, answer = answer] { Reply(answer); });
    }
}

void NotificationPermission::Reply(Answer answer) {
    World& world = World::Current();
    PrefsStore& prefs = world.prefs();
    prefs.SetInt(kAnswerKey, answer == Answer::Granted ? 1 : 0);
    if (answer == Answer::Denied) prefs.SetString(kDeclinedOnKey, world.clock().Now().DateText());
    prefs.Save();
    Finish(answer);
}

void NotificationPermission::Finish(Answer answer) {
    if (dialog_) Destroy(dialog_.get());
    dialog_ = {};
    // The list is taken and dialog_ cleared before the callbacks run, so a callback may call
    // Request again without changing the list being walked.
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) done(answer);
}

}  // namespace platform
