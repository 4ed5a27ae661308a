#include "notify/notifaction_center.h"

#include <algorithm>

#include "core/game.h"
#include "core/wallet.h"
#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {
constexpr const char* kNextRewardKey = "Notifaction";

platform::LocalNotifications& Service() {
    return platform::World::Current().services().Get<platform::LocalNotifications>();
}
platform::DateTime Now() { return platform::World::Current().clock().Now(); }
/// Whole seconds from `from` to `to`, truncated toward zero.
int64_t WholeSeconds(const platform::DateTime& from, const platform::DateTime& to) {
    return static_cast<int64_t>(to.SecondsSince(from));
}
}  // namespace

NotifactionCenter::NotifactionCenter() {
    Expose("CongrassOkbutton", [this] { CongrassOkbutton(); });
    Expose("ShowNotifaction", [this] { ShowNotifaction(); });
}

void NotifactionCenter::Awake() {
    if (instance && instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    instance = this;
    platform::World::Current().DontDestroyOnLoad(gameObject());
    notifactionInSeconds = notifactionInterval;
}

void NotifactionCenter::Start() {
    if (!platform::World::Current().prefs().HasKey(kNextRewardKey))
        StoreNextRewardTime(Now().AddSeconds(notifactionInSeconds));
    if (!inited) {
        Service().Initialize();
        inited = true;
    }
}

platform::DateTime NotifactionCenter::NextRewardTime() {
    auto& world = platform::World::Current();
    // This answer is not stored and moves with the clock, so no reward falls due while the key is
    // absent.
    if (!world.prefs().HasKey(kNextRewardKey)) return Now().AddSeconds(10);
    platform::DateTime next;
    if (world.clock().ParseBinaryText(world.prefs().GetString(kNextRewardKey), next)) return next;
    // Only this component writes the key: a value it cannot read starts a fresh interval.
    platform::Log::Warning("the saved return-reward time cannot be read: the next reward is one interval away");
    next = Now().AddSeconds(notifactionInSeconds);
    // Stored at once, or each call would fail on the same value again and push the reward further
    // away.
    StoreNextRewardTime(next);
    return next;
}

void NotifactionCenter::StoreNextRewardTime(const platform::DateTime& when) {
    auto& world = platform::World::Current();
    world.prefs().SetString(kNextRewardKey, world.clock().ToBinaryText(when));
}

void NotifactionCenter::Queue(int id, int64_t delaySeconds) {
    platform::LocalNotification n;
    n.id = id;
    n.delaySeconds = std::max<int64_t>(0, delaySeconds);  // a reward already due shows at once
    n.ticker = "This is first Notification";
    n.title = "You have got 1000 coins";
    n.text = "Come back!";
    n.smallIcon = "icon1";
    n.largeIcon = "large1";
    queue_.push_back(n);
}

void NotifactionCenter::StartQueued() {
    Service().Start(queue_, {.removeEarlier = true, .keepAfterReboot = false});
    queue_.clear();
}

void NotifactionCenter::Update() {
    const bool panelShowing = congrassPannelGO && congrassPannelGO->activeSelf();
    if (panelShowing) return;
    const platform::DateTime now = Now();
    // Truncation means a reward 0.9 seconds past due still waits; it is offered from one full
    // second on.
    if (WholeSeconds(NextRewardTime(), now) < 1) return;
    // Either branch stops this from firing again in the next frame: the open panel ends Update
    // early, and the new time lies ahead.
    if (congrassPannelGO)
        congrassPannelGO->SetActive(true);
    else
        StoreNextRewardTime(now.AddSeconds(notifactionInSeconds));  // nothing can pay this reward
    Service().Stop();
    queue_.clear();
    currentNotifactionNO += 1;
    Queue(currentNotifactionNO, 0);
    StartQueued();
}

void NotifactionCenter::OnApplicationPause(bool paused) {
    if (paused) ScheduleReminders();
}

void NotifactionCenter::OnApplicationQuit() { ScheduleReminders(); }

void NotifactionCenter::ScheduleReminders() {
    const platform::DateTime now = Now();
    platform::DateTime next = NextRewardTime();
    // A reward already waiting is no news for later: the reminders count from
    // the reward that follows it (one interval after it is taken), so that
    // each one is in the future and none comes twice.
    if (WholeSeconds(now, next) < 1) next = now.AddSeconds(notifactionInSeconds);
    for (int i = 0; i < 3; ++i) Queue(i + 1, WholeSeconds(now, next.AddSeconds(static_cast<double>(i) * notifactionInSeconds)));
    StartQueued();
}

void NotifactionCenter::CongrassOkbutton() {
    if (congrassPannelGO && !congrassPannelGO->activeSelf()) return;  // no reward is offered
    if (congrassPannelGO) congrassPannelGO->SetActive(false);
    // The reward is paid only where a balance display is there to count it up;
    // the payment and the next reward time are saved together.
    if (OnNotifactionTextUpdate.HasSubscribers()) {
        Wallet::Credit(winAmount);
        OnNotifactionTextUpdate.Invoke(Game::noOfCoinsLeft);
    }
    StoreNextRewardTime(Now().AddSeconds(notifactionInSeconds));
    platform::World::Current().prefs().Save();
}

void NotifactionCenter::ShowNotifaction() { Queue(1, 5); }

}  // namespace game
