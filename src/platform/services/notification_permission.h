#pragma once
// NotificationPermission: whether the player lets the game post reminders,
// and the question that asks. The desktop has no system-wide setting for it,
// so the question is the game's own dialog (a template given by the game with
// buttons named "Allow" and "Deny") and the answer is kept in the preference
// store. Reminders are shown only while it is granted. Like a phone's own
// permission dialog, it is not put to a player who said "not now" again on the
// same day: such a request is answered Denied at once, unless the player asked
// for the question.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/templates.h"

namespace platform {

class GameObject;

class NotificationPermission {
public:
    enum class Answer { Granted, Denied };
    /// The preference key of the saved answer (1 granted, 0 denied).
    static constexpr const char* kAnswerKey = "NotificationPermissionGranted";
    /// The local date ("yyyy-MM-dd") of the last "not now".
    static constexpr const char* kDeclinedOnKey = "NotificationPermissionDeclinedOn";

    explicit NotificationPermission(Template question);
    static std::shared_ptr<NotificationPermission> MakeDefault();

    bool Granted() const;
    /// Shows the question (once, while it is not on screen) and reports the
    /// answer. Without a question template, or after a "not now" today when
    /// the player did not ask (`playerAsked`), the answer is Denied at once.
    void Request(std::function<void(Answer)> done, bool playerAsked = false);
    bool asking() const { return static_cast<bool>(dialog_); }
    /// Answers the question on screen as the player would.
    void Reply(Answer answer);

private:
    /// Closes the question and hands the answer to every waiting request.
    void Finish(Answer answer);

    Template question_;
    Ref<GameObject> dialog_;
    std::vector<std::function<void(Answer)>> waiting_;
};

}  // namespace platform
