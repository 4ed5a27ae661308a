#pragma once
// NotifactionCenter: the reward for coming back. The next reward time is kept
// in the store ("Notifaction", the binary date-time form); once it has passed
// while the game runs, the congratulation panel opens and a reminder shows at
// once; its OK pays `winAmount` through OnNotifactionTextUpdate and sets the
// next reward one interval later, in the same write of the store, so a game
// closed with the panel open offers the reward again instead of losing it.
// Going to the background, or quitting (a desktop game is left by closing
// it), schedules three reminders: at the next reward time and one and two
// intervals after it; with a reward already waiting, from the reward that
// follows it, so that every reminder is in the future. One copy lives across
// scene loads.
#include <cstdint>
#include <vector>

#include "core/game_event.h"
#include "platform/clock/date_time.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/services/local_notifications.h"

namespace game {

class NotifactionCenter : public platform::Component {
public:
    static inline thread_local platform::Ref<NotifactionCenter> instance;
    /// Raised by OK with the new balance; the coin display moves to it.
    static inline thread_local GameEvent<int32_t> OnNotifactionTextUpdate;

    int notifactionInterval = 3600;
    int32_t winAmount = 1000;
    platform::Ref<platform::GameObject> congrassPannelGO;
    int notifactionInSeconds = 60;
    int currentNotifactionNO = 1;
    bool inited = false;

    NotifactionCenter();
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void CongrassOkbutton();
    /// Queues reminder 1 in 5 seconds, handed over with the next pause.
    void ShowNotifaction();
    /// The reminders waiting to be handed over.
    const std::vector<platform::LocalNotification>& queue() const { return queue_; }

private:
    platform::DateTime NextRewardTime();
    void StoreNextRewardTime(const platform::DateTime& when);
    void Queue(int id, int64_t delaySeconds);
    void StartQueued();
    void ScheduleReminders();

    std::vector<platform::LocalNotification> queue_;
};

}  // namespace game
