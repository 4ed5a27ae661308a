#include "slots/jackpot_manager_script.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/format_thousands.h"
#include "core/game.h"
#include "core/wallet.h"
#include "platform/clock/clock.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/world.h"

namespace game {
namespace {
/// Whole coins of a pool: restartMin plus the elapsed seconds, truncated toward
/// zero and held inside the 32-bit range (a clock set far ahead or back).
int32_t PoolValue(double elapsedSeconds, int32_t restartMin) {
    const double v = std::trunc(elapsedSeconds + restartMin);
    if (!(v > INT32_MIN)) return INT32_MIN;
    if (v >= INT32_MAX) return INT32_MAX;
    return static_cast<int32_t>(v);
}
}  // namespace

JackpotManagerScript::JackpotManagerScript() {
    for (int i = 0; i < kRoomCount; ++i) {
        const std::string name(RoomName(static_cast<Rooms>(i)));
        rooms_[i].startKey = jackpotTimeString + name;
        rooms_[i].coinsKey = jackpotValSTring + name;
    }
    Expose("OkButtonInCongrass", [this] { OkButtonInCongrass(); });
}

void JackpotManagerScript::Awake() {
    if (!instance) {
        instance = this;
    } else if (instance.get() != this) {
        platform::Destroy(gameObject());
        return;
    }
    platform::World& world = platform::World::Current();
    world.DontDestroyOnLoad(gameObject());
    // Between the seconds in which a pool moves it rests; a deleted key or a
    // display that joins has it look again at once.
    world.prefs().WakeOnDelete(this, [this] { WakeUpdate(); });
    OnUpdateJackpot.WakeOnAdd(this, [this] { WakeUpdate(); });
    strAtStart = congrassText->text;
}

bool JackpotManagerScript::IsLiveInstance() const { return instance.get() == this; }

void JackpotManagerScript::Start() {
    // A copy made by a later scene is destroyed at the end of its first frame; it must not act before.
    if (!IsLiveInstance()) return;
    auto& world = platform::World::Current();
    if (world.prefs().HasKey(rooms_[0].startKey)) {
        for (int i = 0; i < kRoomCount; ++i) {
            const int32_t pool = Pool(static_cast<Rooms>(i));
            StorePool(rooms_[i], pool);
            OnUpdateJackpot.Invoke(static_cast<Rooms>(i), pool);
        }
        return;
    }
    // First launch: every room starts now, from restartMin.
    const platform::DateTime now = world.clock().Now();
    for (auto& room : rooms_) {
        SetStart(room, now);
        StorePool(room, restartMin);
    }
}

void JackpotManagerScript::Update() {
    if (!IsLiveInstance()) {
        SleepUpdate();  // a copy, destroyed at the end of the frame
        return;
    }
    platform::World& world = platform::World::Current();
    const platform::DateTime now = world.clock().Now();
    // A pool moves about once a second: the displays hear of it when it has
    // moved, and all of them hear every pool again when a display has joined.
    const JackPotDel& displays = OnUpdateJackpot;
    const bool joined = displays.additions() != raisedFor_;
    raisedFor_ = displays.additions();
    const bool listened = displays.HasSubscribers();
    const uint64_t deletions = world.prefs().deletions();
    // Nothing has changed since a frame in which every room was up to date, and
    // the clock is still inside the span over which every pool holds.
    if (quiet_ && !joined && deletions == quietDeletions_ && listened == quietListened_ &&
        now.Ticks() >= quietFrom_ && now.Ticks() <= quietUntil_) {
        Rest();
        return;
    }
    bool allUpToDate = true;
    int64_t from = INT64_MIN, until = INT64_MAX;
    for (int i = 0; i < kRoomCount; ++i) {
        RoomState& room = rooms_[i];
        // Most frames: the keys are there, the pool has not moved and everyone knows it.
        const int64_t ticks = now.Ticks() - room.start.Ticks();
        if (room.loaded && room.keysSeenAt == deletions && room.start.Ticks() == room.poolStart &&
            ticks >= room.poolFrom && ticks <= room.poolUntil && room.stored && room.lastStored == room.pool &&
            (!listened || (!joined && room.raised && room.lastRaised == room.pool))) {
            from = std::max(from, room.start.Ticks() + room.poolFrom);
            until = std::min(until, room.start.Ticks() + room.poolUntil);
            continue;
        }
        allUpToDate = false;
        const int32_t pool = Pool(room, now);
        StorePool(room, pool);
        if (!listened || (!joined && room.raised && room.lastRaised == pool)) continue;
        OnUpdateJackpot.Invoke(static_cast<Rooms>(i), pool);
        room.raised = true;
        room.lastRaised = pool;
    }
    quiet_ = allUpToDate;
    quietFrom_ = from;
    quietUntil_ = until;
    quietDeletions_ = deletions;
    quietListened_ = listened;
    if (quiet_) Rest();
}

void JackpotManagerScript::Rest() {
    // A real clock moves by itself: it is looked at every frame.
    platform::World& world = platform::World::Current();
    platform::Clock& clock = world.clock();
    if (clock.real()) return;
    // A display that joined or a key deleted during this very call is looked at next frame.
    if (OnUpdateJackpot.additions() != raisedFor_ || world.prefs().deletions() != quietDeletions_) return;
    SleepUpdate();
    clock.WakeOutside(quietFrom_, quietUntil_, this, [this] { WakeUpdate(); });
}

void JackpotManagerScript::Unsettle() {
    quiet_ = false;
    WakeUpdate();
}

int32_t JackpotManagerScript::Pool(Rooms room) {
    return Pool(rooms_.at(static_cast<size_t>(room)), platform::World::Current().clock().Now());
}

int32_t JackpotManagerScript::Pool(RoomState& room, const platform::DateTime& now) {
    const platform::DateTime& start = StartOf(room);
    const int64_t ticks = now.Ticks() - start.Ticks();
    if (start.Ticks() == room.poolStart && ticks >= room.poolFrom && ticks <= room.poolUntil) return room.pool;
    Unsettle();
    room.pool = PoolValue(now.SecondsSince(start), restartMin);
    room.poolStart = start.Ticks();
    room.poolFrom = ticks;
    room.poolUntil = ticks - 1;
    // A pool of v >= 0 holds until restartMin + the elapsed seconds reach v + 1;
    // a millisecond is left for the rounding of the seconds.
    if (room.pool >= 0 && room.pool < INT32_MAX)
        room.poolUntil = (static_cast<int64_t>(room.pool) + 1 - restartMin) * platform::DateTime::TicksPerSecond -
                         platform::DateTime::TicksPerSecond / 1000;
    return room.pool;
}

bool JackpotManagerScript::KeysStillThere(RoomState& room) const {
    auto& prefs = platform::World::Current().prefs();
    if (room.keysSeenAt == prefs.deletions()) return true;
    if (!prefs.HasKey(room.startKey) || !prefs.HasKey(room.coinsKey)) return false;
    room.keysSeenAt = prefs.deletions();
    return true;
}

const platform::DateTime& JackpotManagerScript::StartOf(RoomState& room) {
    auto& world = platform::World::Current();
    // Only this manager writes the start keys, so the parsed time stays valid
    // for as long as the key exists (a reset of the store deletes it).
    if (room.loaded && (room.keysSeenAt == world.prefs().deletions() || world.prefs().HasKey(room.startKey)))
        return room.start;
    platform::DateTime parsed;
    if (world.prefs().HasKey(room.startKey) &&
        world.clock().ParseBinaryText(world.prefs().GetString(room.startKey), parsed)) {
        room.start = parsed;
        room.loaded = true;
        Unsettle();
        return room.start;
    }
    platform::Log::Warning("Jackpot start time of " + room.startKey + " missing or unreadable; the room restarts now");
    SetStart(room, world.clock().Now());
    return room.start;
}

void JackpotManagerScript::SetStart(RoomState& room, const platform::DateTime& when) {
    auto& world = platform::World::Current();
    world.prefs().SetString(room.startKey, world.clock().ToBinaryText(when));
    room.start = when;
    room.loaded = true;
    Unsettle();
}

void JackpotManagerScript::StorePool(RoomState& room, int32_t pool) {
    auto& prefs = platform::World::Current().prefs();
    // The value moves once a second; rewriting an unchanged key would only keep the store busy.
    if (room.stored && room.lastStored == pool && KeysStillThere(room)) return;
    // The key is written once a second: it is held rather than looked up each time.
    if (room.coinsSlot.HeldIn(prefs)) {
        prefs.SetInt(room.coinsSlot, pool);
    } else {
        prefs.SetInt(room.coinsKey, pool);
        room.coinsSlot = prefs.SlotOf(room.coinsKey);
    }
    Unsettle();
    room.stored = true;
    room.lastStored = pool;
    KeysStillThere(room);
}

void JackpotManagerScript::JackPotWin(Rooms room) {
    congrassPannel->SetActive(true);
    currentWin = Pool(room);
    congrassText->text = strAtStart + FormatThousands(currentWin);
    SetStart(rooms_.at(static_cast<size_t>(room)), platform::World::Current().clock().Now());
}

void JackpotManagerScript::PayWaitingWin() {
    if (congrassPannel && congrassPannel->activeSelf()) OkButtonInCongrass();
}

void JackpotManagerScript::OnApplicationQuit() { PayWaitingWin(); }

void JackpotManagerScript::OkButtonInCongrass() {
    congrassPannel->SetActive(false);
    // The jackpot is paid only where a coin display is there to count it up.
    if (!OnCoinsTextUpdate.HasSubscribers()) return;
    Wallet::Credit(currentWin);
    OnCoinsTextUpdate.Invoke(Game::noOfCoinsLeft);
}

}  // namespace game
