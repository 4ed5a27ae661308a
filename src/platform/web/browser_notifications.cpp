/*
 * Schedules reminders as page timers, whose handles are shared through Module.slotsReminders so
 * that a stop can cancel them. Start clears earlier timers if asked, requests permission, then
 * sets one timer per reminder.
 */
#include "platform/web/browser_notifications.h"

#include <emscripten.h>

EM_JS(void, slots_notify_stop, (), {
    for (const timer of Module.slotsReminders || []) clearTimeout(timer);
    Module.slotsReminders = [];
});

// Asks only while the player has not decided; a granted or denied permission is left as it is.
EM_JS(void, slots_notify_ask, (), {
    if (typeof Notification === "undefined" || Notification.permission !== "default") return;
    try {
        Notification.requestPermission();
    } catch (error) {
        console.error("notifications: " + error);
    }
});

// Permission is checked when the timer fires, so an answer given after scheduling still counts.
// Notifications with the same id share a tag, and a newer one replaces the older.
EM_JS(void, slots_notify_later, (double delayMs, const char* titlePtr, const char* textPtr, int id), {
    if (typeof Notification === "undefined") return;
    const title = UTF8ToString(titlePtr);
    const body = UTF8ToString(textPtr);
    const reminders = Module.slotsReminders = Module.slotsReminders || [];
    // setTimeout holds at most 2^31-1 ms; a longer delay is not kept by a page anyway.
    reminders.push(setTimeout(() => {
        if (Notification.permission === "granted") new Notification(title, {body : body, tag : "slots-" + id});
    }, Math.min(delayMs, 2147483647)));
});

namespace platform::web {

void BrowserNotifications::Initialize() {}

void BrowserNotifications::Start(const std::vector<LocalNotification>& batch, const StartOptions& options) {
    // Comes before the empty check, so an empty batch can still cancel earlier reminders.
    if (options.removeEarlier) slots_notify_stop();
    if (batch.empty()) return;
    slots_notify_ask();
    for (const LocalNotification& n : batch)
        slots_notify_later(static_cast<double>(n.delaySeconds) * 1000.0, n.title.c_str(), n.text.c_str(), n.id);
}

void BrowserNotifications::Stop() { slots_notify_stop(); }

}  // namespace platform::web
