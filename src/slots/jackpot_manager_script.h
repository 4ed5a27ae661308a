#pragma once
// JackpotManagerScript: the six progressive jackpot pools. Each room's pool is
// restartMin plus one coin per second of real time since the room's last
// reset, which is saved as a binary date-time text under "JACKPOT_START" +
// room name, so the pools keep growing while the game is closed. The spin
// controller pays a pool through JackPotWin; the congratulation panel's
// confirm hands the new balance to the coin displays, which credit it.
//
// One manager lives for the whole process: it survives scene loads, and a copy
// created by a later scene destroys itself. The congratulation panel and text
// must be children of the manager's object so that they survive with it.
//
// A start key that is missing or cannot be read (deleted by a reset of the
// store while the manager runs, or damaged) is restored to the current time:
// that room starts again from restartMin, as a room does after its jackpot.
#include <array>
#include <cstdint>
#include <string>

#include "core/game_event.h"
#include "platform/clock/date_time.h"
#include "platform/prefs/prefs_store.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/ref.h"
#include "platform/ui/text.h"
#include "slots/rooms.h"

namespace game {

/// The pool of `room` is now `coins`.
using JackPotDel = GameEvent<Rooms, int32_t>;
/// The coin balance after crediting a jackpot is `i`.
using JackPotTextUpdate = GameEvent<int32_t>;

class JackpotManagerScript : public platform::Component {
public:
    static inline thread_local platform::Ref<JackpotManagerScript> instance;
    /// The jackpot displays (UpdateJackpot) join while enabled.
    static inline thread_local JackPotDel OnUpdateJackpot;
    /// The coin displays (CoinsUpdate) join while enabled.
    static inline thread_local JackPotTextUpdate OnCoinsTextUpdate;
    static inline const std::string jackpotTimeString = "JACKPOT_START";
    static inline const std::string jackpotValSTring = "JACKPOT_COINS";

    /// Base value of every pool at a room's reset, in coins.
    int32_t restartMin = 0;
    platform::Ref<platform::Text> congrassText;
    platform::Ref<platform::GameObject> congrassPannel;
    /// The configured congratulation text, captured on creation: the message's prefix.
    std::string strAtStart;
    /// The last jackpot won, kept until the next one.
    int32_t currentWin = 0;

    JackpotManagerScript();

    void Awake() override;
    /// First launch writes every room's start time; later launches publish the pools.
    void Start() override;
    /// Computes, stores and publishes every room's pool; rests while none moves.
    void Update() override;

    /// Pays the pool of `room`: shows it in the congratulation panel and restarts the room.
    void JackPotWin(Rooms room);
    /// The congratulation panel's confirm: hides it and hands currentWin + balance
    /// to the coin displays (without one the jackpot is shown but not credited).
    void OkButtonInCongrass();
    /// A jackpot whose confirmation is still on screen is paid as its OK
    /// would pay it: the pool was already emptied when it was won.
    void PayWaitingWin();
    void OnApplicationQuit() override;

    /// The pool of `room` at the clock's current time.
    int32_t Pool(Rooms room);

private:
    struct RoomState {
        std::string startKey;
        std::string coinsKey;
        platform::DateTime start;
        bool loaded = false;
        bool stored = false;  // coinsKey holds `lastStored`
        int32_t lastStored = 0;
        bool raised = false;  // the displays were last told `lastRaised`
        int32_t lastRaised = 0;
        // The pool last computed, and the ticks since `start` over which it
        // is known to hold (a pool moves once a second).
        int32_t pool = 0;
        int64_t poolStart = 0, poolFrom = 1, poolUntil = 0;
        platform::PrefsStore::Slot coinsSlot;
        // The store's deletion count when both keys were last seen present:
        // while it is unchanged they still are, and need not be looked up.
        uint64_t keysSeenAt = UINT64_MAX;
    };
    bool KeysStillThere(RoomState& room) const;
    int32_t Pool(RoomState& room, const platform::DateTime& now);
    /// The room's reset time: the cached one while its key exists, else
    /// read from the key, or restored to now when missing or unreadable.
    const platform::DateTime& StartOf(RoomState& room);
    void SetStart(RoomState& room, const platform::DateTime& when);
    void StorePool(RoomState& room, int32_t pool);
    bool IsLiveInstance() const;
    /// Leaves the frame's calls until the clock leaves the span over which
    /// every pool holds (or a key is deleted, or a display joins).
    void Rest();
    /// A room's state changed: the next Update looks at every room.
    void Unsettle();

    std::array<RoomState, kRoomCount> rooms_;
    /// OnUpdateJackpot's additions when the pools were last raised.
    uint64_t raisedFor_ = 0;
    // Set in a frame that found every room up to date: until the clock leaves
    // [quietFrom_, quietUntil_], the store loses a key or the displays change,
    // no room needs a look. Any change of a room's state clears it.
    bool quiet_ = false;
    int64_t quietFrom_ = 0, quietUntil_ = 0;
    uint64_t quietDeletions_ = 0;
    bool quietListened_ = false;
};

}  // namespace game
