/*
 * Exercises a World frame by frame: when component callbacks run and in what order, and how
 * handles, delayed calls, coroutines, scenes, searches, pointer input and quitting behave. Small
 * test components append names or frame numbers to a list owned by the test, which then compares
 * the whole list, so order and absence are checked along with presence. Frames advances a clock of
 * 60 steps a second, so waits in seconds turn into exact frame numbers. Components are mostly
 * created first and wired to their list afterwards, before the first frame calls their Update.
 * Changes asked for by a test partly act at once and partly at the end of the frame, and many
 * checks stand on either side of that border.
 */
#include "platform/scene/world.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <utility>

#include "platform/input/input.h"
#include "platform/input/input_backend.h"
#include "platform/log/log.h"
#include "platform/prefs/prefs_store.h"
#include "platform/time/frame_time.h"
#include "platform/ui/box_collider.h"
#include "platform/ui/camera.h"
#include "support/found.h"
#include "support/world_fixture.h"

using namespace platform;
using testing_support::Recorder;
using testing_support::WorldTest;

namespace {

// Serves the call-by-name, coroutine, handle and search tests. It overrides no per-frame callback,
// so what it logs comes only from "Ping" or from a coroutine a test starts.
class Probe : public Component {
public:
    // Optional: without a list "Ping" still counts in calls. The list belongs to the test and must
    // outlive the frames in which calls can arrive.
    std::vector<std::string>* log = nullptr;
    int calls = 0;
    Probe() {
        // Registers the lambda under the string that Invoke, InvokeRepeating, CancelInvoke and
        // IsInvoking are later given.
        Expose("Ping", [this] {
            ++calls;
            if (log) log->push_back("Ping@" + std::to_string(Time::frameCount()));
        });
    }
    // Passes through three kinds of wait in turn and notes the frame in which each one ends. The
    // list is held by reference across suspensions, so it must live as long as the routine.
    Routine Waits(std::vector<std::string>& out) {
        out.push_back("begin@" + std::to_string(Time::frameCount()));
        co_await NextFrame{};
        out.push_back("frame@" + std::to_string(Time::frameCount()));
        co_await WaitForSeconds{0.05f};
        out.push_back("seconds@" + std::to_string(Time::frameCount()));
        co_await EndOfFrame{};
        out.push_back("end@" + std::to_string(Time::frameCount()));
    }
    // Writes nothing until its wait is over, so an absent entry means it is still suspended.
    Routine Sleeps(std::vector<std::string>& out, float seconds) {
        co_await WaitForSeconds{seconds};
        out.push_back("slept@" + std::to_string(Time::frameCount()));
    }
    // Counts before it suspends, so starting it adds one tick at once and each later frame in
    // which it resumes adds one more. It never returns; only stopping it, or losing its object,
    // ends it.
    Routine Forever(int& ticks) {
        for (;;) {
            ++ticks;
            co_await NextFrame{};
        }
    }
};

/// Logs its name in every Update; sleeps after it when sleepy; runs `then` once.
struct Sleeper : Component {
    // Update uses this without a null check, so it must be set before the first frame in which the
    // component runs.
    std::vector<std::string>* order = nullptr;
    std::string name;
    bool sleepy = false;
    // The nap is requested only when napUntil is greater than napFrom, so the two zeros mean no
    // nap.
    double napFrom = 0, napUntil = 0;  // a timed sleep to take after its next Update
    std::function<void()> then;
    void Update() override {
        // Logged before any sleep is requested, so the run that puts the component to sleep still
        // appears in the list.
        order->push_back(name);
        if (sleepy) SleepUpdate();
        // Both bounds are zeroed as they are read, so one setting gives one nap and the Update
        // after waking does not ask for it again.
        if (napUntil > napFrom) SleepUpdateWhileTimeIn(std::exchange(napFrom, 0), std::exchange(napUntil, 0));
        // The callback is moved out of the member before it is called, so it cannot run a second
        // time in a later frame.
        if (then) std::exchange(then, nullptr)();
    }
    // Lets a test or another component's callback end the sleep from outside the class.
    void Wake() { WakeUpdate(); }
};

// Gives each sleeper an object of its own, so creation order is the expected update order. The
// address of the list is stored, so the list must outlive the frames that follow.
Sleeper* MakeSleeper(World& world, std::vector<std::string>& order, const std::string& name) {
    auto* s = world.CreateGameObject(name)->AddComponent<Sleeper>();
    s->order = &order;
    s->name = name;
    return s;
}

}  // namespace

// Follows one component from Start to OnDestroy and separates what happens inside a call from what
// waits for the end of the frame.
TEST_F(WorldTest, LifecycleOrderAcrossFrames) {
    std::vector<std::string> log;
    GameObject* go = world.CreateGameObject("a");
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;
    r->label = "a";
    // Awake ran on creation, before the log was attached; Start waits for the first frame.
    Frames(2);
    // Start appears once, ahead of the first Update; the second frame adds only Update and
    // LateUpdate.
    EXPECT_EQ(log, (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate", "a:Update", "a:LateUpdate"}));
    log.clear();
    go->SetActive(false);
    go->SetActive(true);
    world.Destroy(go);
    // Exactly two entries: switching off and on reports at once, while the Destroy just above has
    // not logged anything yet.
    EXPECT_TRUE(log.size() == 2 && log[0] == "a:OnDisable" && log[1] == "a:OnEnable");
    Frames(1);
    // Looks only at the last entry, since the frame may log other callbacks before the object
    // goes.
    EXPECT_EQ(log.back(), "a:OnDestroy");
}

TEST_F(WorldTest, BatchDefersAwakeUntilWired) {
    std::vector<std::string> log;
    // Holds back Awake and OnEnable until EndBatch. Without the batch they would run inside
    // AddComponent, before log and label are set, and the list would miss them.
    world.BeginBatch();
    GameObject* go = world.CreateGameObject("b");
    auto* r = go->AddComponent<Recorder>();
    r->log = &log;  // wired after creation, as a scene builder does
    r->label = "b";
    EXPECT_TRUE(log.empty());
    world.EndBatch();
    EXPECT_EQ(log, (std::vector<std::string>{"b:Awake", "b:OnEnable"}));
}

TEST_F(WorldTest, ComponentsCreatedDuringAFrameStartInTheNext) {
    std::vector<std::string> log;
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void Update() override {
            // Without this guard a further Recorder would be added in every frame.
            if (done) return;
            done = true;
            auto* r = gameObject()->AddComponent<Recorder>();
            r->log = log;
            r->label = "late";
        }
    };
    auto* s = world.CreateGameObject("s")->AddComponent<Spawner>();
    s->log = &log;
    Frames(1);
    // The Recorder was added and wired during this frame's Update, so a Start in the same frame
    // would have been logged.
    EXPECT_TRUE(std::find(log.begin(), log.end(), "late:Start") == log.end());
    Frames(1);
    EXPECT_NE(std::find(log.begin(), log.end(), "late:Start"), log.end());
}

TEST_F(WorldTest, ASleepingUpdateIsSkippedUntilWokenAndKeepsItsPlace) {
    std::vector<std::string> order;
    auto make = [&](const std::string& name) { return MakeSleeper(world, order, name); };
    auto* a = make("a");
    make("b");
    a->sleepy = true;
    // Frame 1 logs a and b, and frames 2 and 3 log only b.
    Frames(3);  // a runs once, then sleeps
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "b", "b"}));
    order.clear();
    a->sleepy = false;
    a->Wake();
    Frames(1);
    // Waking a puts it back ahead of b rather than at the end of the list.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

TEST_F(WorldTest, ATimedSleepEndsInTheFirstFrameOutsideItsSpanInItsPlace) {
    std::vector<std::string> order;
    auto make = [&](const std::string& name) { return MakeSleeper(world, order, name); };
    make("a");
    auto* b = make("b");
    auto* c = make("c");
    // napFrom stays 0, so the span is 0 to 0.06 s. The request is made in b's Update of frame 1,
    // at about 0.017 s, which is why b still appears there.
    b->napUntil = 0.06;  // frames 2 and 3 lie within; frame 4 (t = 0.067) does not
    Frames(5);
    // By frame this reads a b c, a c, a c, a b c, a b c: b returns between its neighbours.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "c", "a", "c", "a", "b", "c", "a", "b", "c"}));
    order.clear();
    // Time going back leaves a span too; a sleeper destroyed meanwhile is forgotten.
    b->napFrom = Time::time();
    b->napUntil = 10;
    c->napUntil = 10;
    Frames(1);
    world.Destroy(c->gameObject());
    Frames(1);
    // Two more frames brought the clock to about 0.117 s; stepping back 0.05 s gives about 0.067
    // s, which lies before b's start of 0.083 s, so b runs again.
    world.Frame(-0.05f);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "a", "a", "b"}));
}

// Takes three components out of the update order in three different ways, then brings them back
// from inside a running frame.
TEST_F(WorldTest, UpdatesLeftWhileAsleepDisabledOrInactiveComeBackInTheirPlaceAlsoMidFrame) {
    std::vector<std::string> order;
    std::vector<Sleeper*> s;
    for (const char* name : {"a", "b", "c", "d"}) {
        s.push_back(world.CreateGameObject(name)->AddComponent<Sleeper>());
        s.back()->order = &order;
        s.back()->name = name;
    }
    Frames(1);
    s[1]->sleepy = true;
    s[2]->SetEnabled(false);
    s[3]->gameObject()->SetActive(false);
    Frames(2);
    // All four run in frame 1. In frame 2, b runs once more because it falls asleep only after
    // logging; c and d are already out. Frame 3 leaves a alone.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "a", "b", "a"}));
    order.clear();
    // Brought back by an earlier component: each runs in its place this frame.
    s[1]->sleepy = false;
    // Restores d, then b, then c, on purpose not in creation order: the expected a b c d shows
    // that the place comes from creation and not from the order of return.
    s[0]->then = [&] {
        s[3]->gameObject()->SetActive(true);
        s[1]->Wake();
        s[2]->SetEnabled(true);
    };
    Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
    order.clear();
    // Woken by a later component: it waits for the next frame.
    s[0]->sleepy = true;
    Frames(1);
    s[0]->sleepy = false;
    s[2]->then = [&] { s[0]->Wake(); };
    Frames(2);
    // Frame by frame: a b c d, after which a sleeps; b c d, in which c wakes a too late for its
    // place; then a b c d again.
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d", "b", "c", "d", "a", "b", "c", "d"}));
}

// Changes enabled state, active state and parent in various combinations and checks that an Update
// runs only when the component is enabled and its whole chain of objects is active.
TEST_F(WorldTest, UpdatesFollowEnabledAndActiveThroughEveryWayTheyChange) {
    using Names = std::vector<std::string>;
    std::vector<std::string> order;
    GameObject* shelf = world.CreateGameObject("shelf");
    shelf->SetActive(false);
    auto make = [&](const char* name, Transform* under) {
        auto* s = world.CreateGameObject(name, under)->AddComponent<Sleeper>();
        s->order = &order;
        s->name = name;
        return s;
    };
    Sleeper* a = make("a", shelf->transform());  // added while its object is inactive
    Sleeper* b = make("b", nullptr);
    Sleeper* c = make("c", nullptr);
    // Clears the shared list first and returns a copy, so each check sees the names of a single
    // frame.
    auto frame = [&] {
        order.clear();
        Frames(1);
        return order;
    };
    EXPECT_EQ(frame(), (Names{"b", "c"}));
    a->transform()->SetParent(nullptr, false);  // out from under the inactive object
    // Two separate reasons now keep b out; undoing only one of them must not bring it back.
    b->SetEnabled(false);
    b->gameObject()->SetActive(false);                // disabled, then inactive
    c->transform()->SetParent(shelf->transform(), false);  // moved under an inactive object
    EXPECT_EQ(frame(), (Names{"a"}));
    b->gameObject()->SetActive(true);  // active again but still disabled
    c->transform()->SetParent(nullptr, false);
    // Here c is back at the top and runs again, while b is active but still disabled.
    EXPECT_EQ(frame(), (Names{"a", "c"}));
    b->SetEnabled(true);
    EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
    b->gameObject()->SetActive(false);
    b->SetEnabled(false);
    b->SetEnabled(true);  // enabled while inactive: waits for its object
    EXPECT_EQ(frame(), (Names{"a", "c"}));
    b->gameObject()->SetActive(true);
    EXPECT_EQ(frame(), (Names{"a", "b", "c"}));
}

// Shows that a LateUpdate can sleep on its own, and that a wake during Update is early enough for
// the same frame because LateUpdate comes after the Updates.
TEST_F(WorldTest, ALateUpdateAsleepIsSkippedUntilWokenAndRunsInTheFrameItIsWokenIn) {
    struct LateSleeper : Component {
        std::vector<std::string>* order = nullptr;
        void LateUpdate() override {
            order->push_back("late");
            // Goes back to sleep on every run, so each wake buys exactly one LateUpdate.
            SleepLateUpdate();
        }
        void Wake() { WakeLateUpdate(); }
    };
    std::vector<std::string> order;
    // Created before the Sleeper, yet "late" is expected after "update": the phase decides here,
    // not creation order.
    auto* late = world.CreateGameObject("late")->AddComponent<LateSleeper>();
    late->order = &order;
    auto* early = world.CreateGameObject("early")->AddComponent<Sleeper>();
    early->order = &order;
    early->name = "update";
    Frames(3);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "update", "update"}));
    order.clear();
    early->then = [&] { late->Wake(); };  // woken in an Update: late in the same frame
    Frames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "late", "update"}));
}

TEST_F(WorldTest, AKeyPressWakesTheKeyDrivenUpdatesBeforeUpdateWhileTheyLive) {
    struct KeyListener : Component {
        std::vector<std::string>* order = nullptr;
        std::string name;
        // Registers in Awake with the component itself as the owner. The callback captures this,
        // so it must not be called once the component is destroyed; the test removes one listener
        // to check that.
        void Awake() override { World::Current().input().WakeOnKeyDown(this, [this] { WakeUpdate(); }); }
        void Update() override {
            // Asks for sleep on each run, so a second entry can only come from another wake.
            SleepUpdate();
            order->push_back(name + (World::Current().input().GetKeyDown(KeyCode::N) ? " N" : ""));
        }
    };
    std::vector<std::string> order;
    KeyListener* listeners[2];
    for (int i = 0; i < 2; ++i) {
        listeners[i] = world.CreateGameObject("keys")->AddComponent<KeyListener>();
        listeners[i]->order = &order;
        listeners[i]->name = std::to_string(i);
    }
    Frames(3);
    // Each listener runs once in the first frame, with no key down, and then sleeps through the
    // other two.
    EXPECT_EQ(order, (std::vector<std::string>{"0", "1"}));
    order.clear();
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    platform::Destroy(listeners[0]->gameObject());
    // Lets the requested destruction take place before any key is pressed.
    Frames(1);
    input.Push({InputEvent::Type::KeyDown, 0, 0, KeyCode::N});
    input.Push({InputEvent::Type::KeyDown, 0, 0, KeyCode::A});
    Frames(2);
    // Both presses are taken in one frame and cause one run. Had A been delivered a frame later, a
    // plain "1" would follow.
    EXPECT_EQ(order, (std::vector<std::string>{"1 N"}));
}

// An object created under an inactive parent gets no callbacks until the parent is switched on,
// however many frames pass.
TEST_F(WorldTest, InactiveObjectsWakeWhenFirstActivated) {
    std::vector<std::string> log;
    GameObject* parent = world.CreateGameObject("p");
    parent->SetActive(false);
    GameObject* child = world.CreateGameObject("c", parent->transform());
    auto* r = child->AddComponent<Recorder>();
    r->log = &log;
    r->label = "c";
    Frames(1);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own switch was never turned off; the inactive parent alone hides it from Find.
    EXPECT_EQ(world.Find("c"), nullptr);
    EXPECT_EQ(world.FindIncludingInactive("c"), child);
    parent->SetActive(true);
    // Awake and OnEnable have both run inside SetActive, with no frame in between.
    EXPECT_EQ(log, (std::vector<std::string>{"c:Awake", "c:OnEnable"}));
}

namespace {
/// Takes no per-frame call: its OnDisable comes from the class it derives from.
struct Hider : Component {
    std::vector<std::string>* log = nullptr;
    std::function<void()> then;
    // Logs first and then runs the callback, which may change the hierarchy while the switch that
    // caused this call is still under way.
    void OnDisable() override {
        log->push_back(gameObject()->name() + ":OnDisable");
        if (then) std::exchange(then, nullptr)();
    }
};
// Adds no override of its own, so OnDisable must be noticed through the base class. A check of
// only the most derived class would miss it.
struct QuietHider : Hider {};
// Overrides nothing, so objects carrying it show that children without callbacks are switched as
// well.
struct Plain : Component {};
}  // namespace

TEST_F(WorldTest, SwitchingAParentReachesEveryChildInOrderThoughCallbacksChangeTheList) {
    // Children a..e: plain leaves around ones with callbacks; "b" destroys "c"
    // (still switched: the walk keeps the list as it was) and moves "d" to the top.
    std::vector<std::string> log;
    GameObject* parent = world.CreateGameObject("p");
    std::vector<GameObject*> kids;
    for (const char* name : {"a", "b", "c", "d", "e"}) kids.push_back(world.CreateGameObject(name, parent->transform()));
    kids[0]->AddComponent<Plain>();
    GameObject* grandchild = world.CreateGameObject("g", kids[4]->transform());
    grandchild->AddComponent<Plain>();
    for (GameObject* go : {kids[1], kids[2], kids[3], kids[4]}) go->AddComponent<QuietHider>()->log = &log;
    // Runs from b's OnDisable, in the middle of the parent's SetActive(false), while c, d and e
    // are still to be visited.
    kids[1]->GetComponent<QuietHider>()->then = [&] {
        world.Destroy(kids[2]);
        kids[3]->transform()->SetParent(nullptr);
    };
    Frames(1);
    parent->SetActive(false);
    // Both c, already marked for destruction, and d, already moved away, still report, and in the
    // original child order.
    EXPECT_EQ(log, (std::vector<std::string>{"b:OnDisable", "c:OnDisable", "d:OnDisable", "e:OnDisable"}));
    for (GameObject* go : {kids[0], kids[1], kids[4], grandchild}) EXPECT_FALSE(go->activeInHierarchy()) << go->name();
    // The pointer to c is still usable because no frame has ended since Destroy was called.
    EXPECT_FALSE(kids[2]->activeInHierarchy());
    // Moved to the top during the walk, it is still switched as a child of the list taken at the start.
    EXPECT_FALSE(kids[3]->activeInHierarchy());
    parent->SetActive(true);
    // c and d are left out here: one is being destroyed and the other is no longer under this
    // parent.
    for (GameObject* go : {kids[0], kids[1], kids[4], grandchild}) EXPECT_TRUE(go->activeInHierarchy()) << go->name();
}

// Destroy only requests removal: both handles stay filled until the frame ends, and so the object
// and its component can still be used.
TEST_F(WorldTest, HandlesEmptyOnlyAtEndOfFrame) {
    GameObject* go = world.CreateGameObject("x");
    auto* p = go->AddComponent<Probe>();
    Ref<GameObject> g(go);
    Ref<Probe> c(p);
    world.Destroy(go);
    EXPECT_TRUE(g);
    EXPECT_TRUE(c);
    Frames(1);
    EXPECT_FALSE(g);
    EXPECT_FALSE(c);
    // Going through the empty handle throws before calls is touched. The raw pointers go and p
    // dangle by now and must not be used.
    EXPECT_THROW(c->calls++, MissingReference);
}

TEST(HandleTest, EmptyHandlesReadEmptyBeforeAndAfterObjectsExist) {
    // On a thread of its own the handle table starts with no objects at all.
    std::thread([] {
        // Read before this thread has made any World, so an empty handle must not need an entry in
        // the table.
        EXPECT_EQ(Ref<GameObject>().get(), nullptr);
        World world;
        Ref<GameObject> made(world.CreateGameObject("x"));
        Ref<GameObject> reset = made;
        reset.reset();
        // Covers three ways to be empty: default constructed, made from nullptr, and reset after
        // holding an object.
        for (const Ref<GameObject>& empty : {Ref<GameObject>(), Ref<GameObject>(nullptr), reset}) {
            EXPECT_FALSE(empty);
            EXPECT_TRUE(empty == nullptr);
            EXPECT_THROW(empty->name(), MissingReference);
        }
        // Resetting the copy has left the original handle pointing at its object.
        EXPECT_EQ(made.get(), world.Find("x"));
    }).join();
}

TEST_F(WorldTest, DelayedDestroy) {
    Ref<GameObject> g(world.CreateGameObject("x"));
    world.Destroy(g.get(), 0.5f);
    // At 0.45 s the delay of 0.5 s is not over; the next 0.1 s takes the clock to 0.55 s, past it.
    world.RunFor(0.45);
    EXPECT_TRUE(g);
    world.RunFor(0.1);
    EXPECT_FALSE(g);
}

// Covers single, repeating and cancelled calls by name. The counter calls carries on through the
// whole test, so each expected value builds on the one before.
TEST_F(WorldTest, CallsByName) {
    std::vector<std::string> log;
    auto* p = world.CreateGameObject("x")->AddComponent<Probe>();
    p->log = &log;
    p->Invoke("Ping", 0.1f);  // due at t = 0.1: frame 6 at 60 frames a second
    EXPECT_TRUE(p->IsInvoking("Ping"));
    Frames(10);
    EXPECT_EQ(log, (std::vector<std::string>{"Ping@6"}));
    EXPECT_FALSE(p->IsInvoking("Ping"));

    log.clear();
    p->InvokeRepeating("Ping", 0, 0.5f);
    world.RunFor(1.2);
    EXPECT_EQ(p->calls, 1 + 3);  // at 0, 0.5 and 1.0 s
    p->CancelInvoke("Ping");
    world.RunFor(1.0);
    // Without the cancel, runs at 1.5 and 2.0 s would fall within this second and raise the count
    // to 6.
    EXPECT_EQ(p->calls, 4);

    p->Invoke("Ping", 0.2f);
    // With no name given, it drops whatever the component still has pending.
    p->CancelInvoke();
    world.RunFor(0.5);
    EXPECT_EQ(p->calls, 4);

    // Still runs when the component is disabled or its object inactive; destruction cancels.
    p->Invoke("Ping", 0.1f);
    p->gameObject()->SetActive(false);
    world.RunFor(0.2);
    EXPECT_EQ(p->calls, 5);
    p->gameObject()->SetActive(true);
    log.clear();
    p->Invoke("Ping", 0.1f);
    world.Destroy(p->gameObject());
    world.RunFor(0.2);
    // The list was cleared before the last Invoke, so any entry would be a call made after
    // destruction was asked for.
    EXPECT_TRUE(log.empty());
}

// A call that schedules itself again each time it runs, beside a repeating
// one and calls cancelled before they are due: each runs at its own frames,
// however many spent calls have gone before.
// Runs "Again" every 0.1 s by scheduling it anew each time, and schedules and
// cancels "Never" each time.
struct Rescheduler : Component {
    std::vector<std::string> log;
    Rescheduler() {
        Expose("Again", [this] {
            log.push_back("Again@" + std::to_string(Time::frameCount()));
            // Schedules the name whose call is running at this moment, so the scheduler must
            // accept new entries while it is working through the due ones.
            Invoke("Again", 0.1f);
            // Due earlier than the next "Again" and withdrawn at once, so every round leaves a
            // cancelled entry ahead of a live one.
            Invoke("Never", 0.05f);
            CancelInvoke("Never");
        });
        Expose("Never", [this] { log.push_back("Never"); });
        Expose("Ping", [this] { log.push_back("Ping@" + std::to_string(Time::frameCount())); });
    }
};

TEST_F(WorldTest, CallsByNameKeepTheirFramesAmongSpentOnes) {
    auto* p = world.CreateGameObject("x")->AddComponent<Rescheduler>();
    p->Invoke("Again", 0.1f);
    p->InvokeRepeating("Ping", 0, 0.25f);
    Frames(40);
    // "Again" comes every 6 frames (0.1 s). "Ping" runs in frame 1 and then at 15 and 30: its
    // period of 0.25 s is counted from the start at time 0, not from frame 1, which would give 16.
    // In frame 30 both are due and "Ping" is expected first.
    EXPECT_EQ(p->log, (std::vector<std::string>{"Ping@1", "Again@6", "Again@12", "Ping@15", "Again@18", "Again@24",
                                                "Ping@30", "Again@30", "Again@36"}));
    // The 40 frames end before frame 42, when the next "Again" is due, so it is still pending.
    EXPECT_TRUE(p->IsInvoking("Again"));
    EXPECT_FALSE(p->IsInvoking("Never"));
}

TEST_F(WorldTest, UnknownCallByNameIsLoggedNotFatal) {
    auto* p = world.CreateGameObject("obj")->AddComponent<Probe>();
    // Throws away lines logged earlier, so that the count below covers this call alone.
    Log::TakeNew();
    p->Invoke("Nope", 0);
    // No frame has run: the unknown name is reported by Invoke itself and not when the call would
    // be due.
    auto lines = Log::TakeNew();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("Nope"), std::string::npos);
    EXPECT_NE(lines[0].text.find("'obj'"), std::string::npos);
}

TEST_F(WorldTest, RoutineWaitKinds) {
    std::vector<std::string> out;
    auto* p = world.CreateGameObject("x")->AddComponent<Probe>();
    Frames(1);  // frame 1
    p->StartCoroutine(p->Waits(out));
    // StartCoroutine runs the body up to its first wait before it returns.
    EXPECT_EQ(out, (std::vector<std::string>{"begin@1"}));
    Frames(6);
    // next frame: 2; 0.05 s later (3 frames at 1/60): frame 5; end of that same frame: 5.
    EXPECT_EQ(out, (std::vector<std::string>{"begin@1", "frame@2", "seconds@5", "end@5"}));
}

// A long wait at the head of the waiting routines must not delay shorter ones that were started
// later.
TEST_F(WorldTest, ARoutineWaitingLongHoldsBackNoneStartedAfterIt) {
    std::vector<std::string> out;
    auto* p = world.CreateGameObject("x")->AddComponent<Probe>();
    Frames(1);
    p->StartCoroutine(p->Sleeps(out, 1.0f));
    Frames(3);  // frame 4: nothing was due
    p->StartCoroutine(p->Waits(out));
    Frames(6);
    // Started in frame 4: next frame 5, three frames for 0.05 s make 8, and the end of that same
    // frame.
    EXPECT_EQ(out, (std::vector<std::string>{"begin@4", "frame@5", "seconds@8", "end@8"}));
    Frames(60);
    // One second is 60 frames, counted from the start in frame 1, hence 61.
    EXPECT_EQ(out.back(), "slept@61");
}

TEST_F(WorldTest, RoutinesStopOnStopDeactivationAndDestroy) {
    auto* p = world.CreateGameObject("x")->AddComponent<Probe>();
    int ticks = 0;
    RoutineId id = p->StartCoroutine(p->Forever(ticks));
    Frames(3);
    // One tick from the start itself and one from each of the three frames.
    EXPECT_EQ(ticks, 4);
    p->StopCoroutine(id);
    Frames(2);
    EXPECT_EQ(ticks, 4);

    // The second argument is a label under which the routine can be stopped without its id.
    p->StartCoroutine(p->Forever(ticks), "loop");
    p->StopCoroutine("loop");
    p->StartCoroutine(p->Forever(ticks));
    p->StopAllCoroutines();
    Frames(2);
    // The two starts added one tick each, taking 4 to 6; stopped before a frame ran, neither added
    // more.
    EXPECT_EQ(ticks, 6);

    p->StartCoroutine(p->Forever(ticks));
    p->gameObject()->SetActive(false);
    p->gameObject()->SetActive(true);  // not resumed when it comes back
    Frames(2);
    // Only the start counted; the brief switch-off ended the routine for good.
    EXPECT_EQ(ticks, 7);

    p->StartCoroutine(p->Forever(ticks));
    world.Destroy(p->gameObject());
    Frames(3);
    // One tick at the start and one in the next frame, at whose end the object goes; the two
    // frames after that add nothing.
    EXPECT_EQ(ticks, 9);  // the object still answers in the frame of the request
    EXPECT_EQ(world.scheduler().RoutineCount(), 0u);
}

TEST_F(WorldTest, ScenesSingleAndAdditiveKeepSurvivors) {
    // Registers a name, a build index and a function that fills the scene. The function runs when
    // the scene is loaded, not here.
    world.scenes().Register("One", 0, [&] { world.CreateGameObject("one"); });
    world.scenes().Register("Two", 1, [&] { world.CreateGameObject("two"); });
    world.scenes().Register("Extra", 2, [&] { world.CreateGameObject("extra"); });
    world.scenes().LoadScene("One");
    EXPECT_EQ(world.Find("one"), nullptr);  // loads happen after the frame
    Frames(1);
    ASSERT_NE(world.Find("one"), nullptr);
    GameObject* keeper = world.CreateGameObject("keeper");
    // Exempts this object from the clearing that the later single load does.
    world.DontDestroyOnLoad(keeper);
    world.scenes().LoadScene("Extra", LoadSceneMode::Additive);
    Frames(1);
    EXPECT_NE(world.Find("one"), nullptr);
    EXPECT_NE(world.Find("extra"), nullptr);
    // An additive load adds its objects but leaves the active scene as it was.
    EXPECT_EQ(world.scenes().GetActiveScene().name, "One");
    // Picks the scene by build index, so this is "Two". It replaces both "One" and the added
    // "Extra".
    world.scenes().LoadScene(1);
    Frames(1);
    EXPECT_EQ(world.Find("one"), nullptr);
    EXPECT_EQ(world.Find("extra"), nullptr);
    EXPECT_NE(world.Find("two"), nullptr);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_EQ(world.scenes().GetActiveScene().name, "Two");
    EXPECT_EQ(world.scenes().GetActiveScene().buildIndex, 1);

    Log::TakeNew();
    world.scenes().LoadScene("Nowhere");
    Frames(1);
    // A name that was never registered is logged, and the current scene stays in place.
    EXPECT_NE(world.Find("two"), nullptr);
    auto lines = Log::TakeNew();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].text.find("Nowhere"), std::string::npos);
}

TEST_F(WorldTest, FindByNameTagAndType) {
    GameObject* a = world.CreateGameObject("a");
    a->SetTag("EffectPop");
    a->AddComponent<Probe>();
    GameObject* b = world.CreateGameObject("b");
    b->SetTag("EffectPop");
    // Switched off before the component is added; the searches below still count b when inactive
    // objects are asked for.
    b->SetActive(false);
    b->AddComponent<Probe>();
    EXPECT_EQ(world.FindWithTag("EffectPop"), a);
    EXPECT_EQ(world.FindGameObjectsWithTag("EffectPop").size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>().size(), 1u);
    EXPECT_EQ(world.FindObjectsOfType<Probe>(true).size(), 2u);
}

// Tag searches must return objects in creation order whatever the order of tagging, and also after
// many objects have gone.
TEST_F(WorldTest, SearchByTagKeepsCreationOrderThroughRetagsDestroysAndCompaction) {
    std::vector<GameObject*> o;
    for (int i = 0; i < 100; ++i) o.push_back(world.CreateGameObject("o" + std::to_string(i)));
    // Tagged out of creation order: found in creation order.
    for (int i : {50, 10, 90}) o[static_cast<size_t>(i)]->SetTag("X");
    EXPECT_EQ(world.FindGameObjectsWithTag("X"), (std::vector<GameObject*>{o[10], o[50], o[90]}));
    // Retagging moves the object from one search result to the other at once.
    o[10]->SetTag("Y");
    EXPECT_EQ(world.FindWithTag("X"), o[50]);
    EXPECT_EQ(world.FindWithTag("Y"), o[10]);
    world.Destroy(o[50]);
    EXPECT_EQ(world.FindWithTag("X"), o[90]) << "an object being destroyed is not found";
    // Enough objects go that the world packs its list; later tags still sort by creation.
    for (int i = 0; i < 80; ++i)
        if (i != 10 && i != 50) world.Destroy(o[static_cast<size_t>(i)]);
    Frames(1);
    for (int i : {95, 85}) o[static_cast<size_t>(i)]->SetTag("X");
    // o[90] kept its tag from before, and the two new ones, tagged 95 first and then 85, fall in
    // on either side of it.
    EXPECT_EQ(world.FindGameObjectsWithTag("X"), (std::vector<GameObject*>{o[85], o[90], o[95]}));
    EXPECT_EQ(world.FindWithTag("Y"), o[10]);
    // Of the survivors o[10] is older but carries "Y", so o[80] is the first object with the
    // default tag.
    EXPECT_EQ(world.FindWithTag("Untagged"), o[80]);
    EXPECT_TRUE(world.FindGameObjectsWithTag("Z").empty());
}

TEST_F(WorldTest, MissingReferenceInUpdateIsLoggedAndOthersRun) {
    struct Broken : Component {
        Ref<GameObject> target;
        // The handle is never filled, so each Update throws MissingReference.
        void Update() override { target->SetActive(false); }
    };
    // Created first, so its failure comes before the Recorder's Update in the same frame.
    world.CreateGameObject("broken")->AddComponent<Broken>();
    std::vector<std::string> log;
    auto* r = world.CreateGameObject("ok")->AddComponent<Recorder>();
    r->log = &log;
    r->label = "ok";
    Log::TakeNew();
    Frames(1);
    EXPECT_NE(std::find(log.begin(), log.end(), "ok:Update"), log.end());
    auto lines = Log::TakeNew();
    ASSERT_FALSE(lines.empty());
    // The log line names the object whose Update failed.
    EXPECT_NE(lines[0].text.find("'broken'"), std::string::npos);
}

TEST_F(WorldTest, PressCountsOnlyWhenItStartsAndEndsOnTheSameCollider) {
    struct Counter : Component {
        int downs = 0, clicks = 0;
        void OnPointerDown() override { ++downs; }
        void OnPointerClick() override { ++clicks; }
    };
    auto* cam = world.CreateGameObject("cam");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto* a = world.CreateGameObject("a");
    a->transform()->SetPosition({-2, 0, 0});
    a->AddComponent<BoxCollider>();
    auto* ca = a->AddComponent<Counter>();
    auto* b = world.CreateGameObject("b");
    b->transform()->SetPosition({2, 0, 0});
    b->AddComponent<BoxCollider>();
    auto* front = world.CreateGameObject("front");  // nearer the camera, covers a's right half
    front->transform()->SetPosition({-1.5f, 0, -1});
    front->AddComponent<BoxCollider>()->size = {1, 1, 1};
    auto* cf = front->AddComponent<Counter>();
    Frames(1);
    auto& input = static_cast<HeadlessInput&>(world.inputBackend());
    float ax, ay, bx, by, fx, fy;
    ASSERT_TRUE(world.WorldToScreen({-2.3f, 0, 0}, ax, ay));
    ASSERT_TRUE(world.WorldToScreen({2, 0, 0}, bx, by));
    ASSERT_TRUE(world.WorldToScreen({-1.5f, 0, 0}, fx, fy));
    // The six events are queued for a single frame and must be handled one by one in this order,
    // not merged into a final pointer state.
    input.Push({InputEvent::Type::PointerDown, ax, ay});
    input.Push({InputEvent::Type::PointerUp, bx, by});  // released elsewhere: no click
    input.Push({InputEvent::Type::PointerDown, ax, ay});
    input.Push({InputEvent::Type::PointerUp, ax, ay});
    input.Push({InputEvent::Type::PointerDown, fx, fy});
    input.Push({InputEvent::Type::PointerUp, fx, fy});
    Frames(1);
    // Both presses at ax count, though one was released over b. The press at fx goes to the object
    // in front and does not reach a, which would make 3.
    EXPECT_EQ(ca->downs, 2);
    EXPECT_EQ(ca->clicks, 1);
    EXPECT_EQ(cf->clicks, 1);
    a->GetComponent<BoxCollider>()->SetEnabled(false);  // a disabled pick area cannot be pressed
    input.Push({InputEvent::Type::PointerDown, ax, ay});
    input.Push({InputEvent::Type::PointerUp, ax, ay});
    Frames(1);
    EXPECT_EQ(ca->clicks, 1);
}

// Contacts are worked out once a frame: moving the box has no effect until the next frame compares
// the positions.
TEST_F(WorldTest, TriggerContactsEnterAndExit) {
    struct Contacts : Component {
        std::vector<std::string> seen;
        void OnTriggerEnter(BoxCollider* other) override { seen.push_back("enter " + other->name()); }
        void OnTriggerExit(BoxCollider* other) override { seen.push_back("exit " + other->name()); }
    };
    auto* pointer = world.CreateGameObject("pointer");
    pointer->AddComponent<BoxCollider>()->SetTrigger(true);
    auto* contacts = pointer->AddComponent<Contacts>();
    auto* slice = world.CreateGameObject("500");
    slice->transform()->SetPosition({0.8f, 0, 0});
    slice->AddComponent<BoxCollider>()->SetTrigger(true);
    Frames(1);
    slice->transform()->SetPosition({3, 0, 0});
    Frames(1);
    // The boxes overlap with centres 0.8 apart and no longer do at 3. Names are those of the other
    // collider's object.
    EXPECT_EQ(contacts->seen, (std::vector<std::string>{"enter 500", "exit 500"}));
}

TEST_F(WorldTest, InstantiateBuildsAFreshTreeThatWakesWhenPlaced) {
    struct Wakes : Component {
        Vector3 seenAt;
        // Records where the object stands when it wakes, which shows whether placing came before
        // Awake.
        void Awake() override { seenAt = transform()->position(); }
    };
    // Pairs a name with a function that builds a new tree on each call, so two instances share no
    // objects.
    Template coin{"coin", [&] {
        GameObject* root = world.CreateGameObject("Coin");
        world.CreateGameObject("Shine", root->transform())->transform()->SetLocalPosition({0, 1, 0});
        root->AddComponent<Wakes>();
        return root;
    }};
    GameObject* parent = world.CreateGameObject("Tray");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* a = world.Instantiate(coin, {3, 4, 0}, {0, 0, 90}, parent->transform());
    GameObject* b = world.Instantiate(coin, {0, 0, 0});
    ASSERT_TRUE(a && b && a != b);
    // Awake saw the final position, although the component was added before the root was placed.
    // The position is in world space: the tray at x = 10 does not shift it.
    EXPECT_EQ(a->GetComponent<Wakes>()->seenAt, (Vector3{3, 4, 0}));
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    Vector3 shine = testing_support::Found(a->transform()->Find("Shine"), "Shine").position();  // rotated a quarter turn with its parent
    // The local offset (0, 1, 0) turned by 90 degrees about z becomes (-1, 0, 0); added to (3, 4,
    // 0) it gives (2, 4, 0).
    EXPECT_NEAR(shine.x, 2, 1e-4);
    EXPECT_NEAR(shine.y, 4, 1e-4);
    Log::TakeNew();
    // A template with no build function yields null and one log line.
    EXPECT_EQ(world.Instantiate(Template{}, {0, 0, 0}), nullptr);
    EXPECT_EQ(Log::TakeNew().size(), 1u);
}

TEST_F(WorldTest, QuitAskedDuringAFrameWaitsForItsEnd) {
    struct Quitter : Component {
        int updates = 0;
        void Update() override {
            ++updates;
            World::Current().Quit();
        }
        // Writes the count to the prefs, where the test can read it without touching the component
        // after the quit.
        void OnApplicationQuit() override { World::Current().prefs().SetInt("quit seen", updates); }
    };
    auto* q = world.CreateGameObject("q")->AddComponent<Quitter>();
    std::vector<std::string> log;
    auto* r = world.CreateGameObject("later")->AddComponent<Recorder>();
    r->log = &log;
    r->label = "later";
    Frames(1);
    EXPECT_TRUE(world.quitRequested());
    // Quit was called inside this Update, yet the component still exists after the frame and can
    // be read.
    EXPECT_EQ(q->updates, 1);
    EXPECT_NE(std::find(log.begin(), log.end(), "later:Update"), log.end());  // the frame ran to its end
    world.Quit();
    EXPECT_EQ(world.prefs().GetInt("quit seen"), 1);
    // The quit has also taken the world's objects through OnDestroy, with no further frame run.
    EXPECT_EQ(log.back(), "later:OnDestroy");
}
