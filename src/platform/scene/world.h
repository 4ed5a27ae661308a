#pragma once
// World: one running game. It owns every scene object, the scenes, the
// scheduler, the tween service and the services (preference store, clock,
// random numbers) and the render, audio and input backends. Each thread may
// run its own world; game code reaches the thread's world through Current().
//
// Frame order (World::Frame):
//   1. time advances (Time::deltaTime, Time::time, frame count; a settable clock follows)
//   2. input: pointer presses and releases are picked on box colliders through
//      the cameras and delivered; the keyboard focus takes Tab and the keys
//      that press its control; the other key presses of this frame become
//      readable; then the answers other threads posted to the main-thread queue run
//   3. FixedUpdate (once per fixed step that has elapsed)
//   4. Start of components that are enabled and were created before this frame
//   5. Update (first the components whose timed sleep has ended wake)
//   6. due calls by name
//   7. routines waiting for seconds or for the next frame
//   8. tweens
//   9. trigger contacts
//  10. LateUpdate, then the keyboard focus places its marker
//  11. render
//  12. end-of-frame routines
//  13. deferred destroys (Destroy now and Destroy after a delay that has passed)
//  14. preference store autosave
//  15. pending scene loads
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_mix.h"
#include "platform/input/input_event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/math.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/templates.h"
#include "platform/services/main_thread_queue.h"
#include "platform/services/service_registry.h"
#include "platform/time/scheduler.h"

namespace platform {

class TweenService;
class PrefsStore;
class Clock;
class Random;
class RenderBackend;
class AudioBackend;
class InputBackend;
class Input;
class Camera;
class BoxCollider;
class KeyboardFocus;

class World {
public:
    struct Options {
        std::string prefsPath;  // "" keeps the store in memory only
        uint64_t seed = 0;
        int screenWidth = 1200;
        int screenHeight = 800;
    };
    explicit World(const Options& options);
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the calling thread (the most recently created live one).
    static World& Current() {
        if (!current_) [[unlikely]]
            NoWorld();
        return *current_;
    }
    static bool HasCurrent() { return current_ != nullptr; }

    // Objects.
    GameObject* CreateGameObject(const std::string& name, Transform* parent = nullptr);
    /// Builds a fresh object tree from a template, placed at a world position.
    GameObject* Instantiate(const Template& t, const Vector3& position, const Vector3& euler = {},
                            Transform* parent = nullptr);
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr);
    /// Destroys an object (with its children) or a component at the end of the
    /// frame, or after `delay` seconds.
    void Destroy(Object* target, float delay = 0);
    void DontDestroyOnLoad(GameObject* go);

    GameObject* Find(const std::string& name) const;  // active objects only
    GameObject* FindIncludingInactive(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;  // active objects only
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& go : objects_) {
            if (!go || go->isDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
            if (T* t = go->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& go : objects_) {
            if (!go || go->isDestroying() || (!includeInactive && !go->activeInHierarchy())) continue;
            for (const auto& c : go->components())
                if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
        }
        return out;
    }
    /// Every live object, in creation order (null entries are skipped).
    std::vector<GameObject*> AllObjects() const;
    size_t ObjectCount() const;

    // Running.
    void Frame(float dt);
    /// Runs frames of the fixed step for `seconds` of game time.
    void RunFor(double seconds);
    void Pause();
    void Resume();
    bool paused() const { return paused_; }
    void SetFocus(bool focused);
    /// Delivers OnApplicationQuit to every live component, ends every object and
    /// saves the store. Asked for during a frame, it only requests the quit: the
    /// driver quits once the frame is over.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }
    float fixedStep() const { return fixedStep_; }

    // Services.
    SceneManager& scenes() { return scenes_; }
    Scheduler& scheduler() { return scheduler_; }
    TweenService& tweens() { return *tweens_; }
    PrefsStore& prefs() { return *prefs_; }
    Clock& clock() { return *clock_; }
    Random& random() { return *random_; }
    Input& input() { return *input_; }
    /// Tab, Shift+Tab and Enter through the controls of the screen or the topmost dialog.
    KeyboardFocus& focus() { return *focus_; }
    /// The outside services (URL opener, ads, notifications, backend client...).
    ServiceRegistry& services() { return services_; }
    /// Where other threads post work for this world's thread (drained each frame).
    const std::shared_ptr<MainThreadQueue>& mainThread() const { return mainThread_; }
    void SetPrefs(std::unique_ptr<PrefsStore> prefs);
    void SetClock(std::unique_ptr<Clock> clock);
    void SetRenderBackend(std::unique_ptr<RenderBackend> backend);
    void SetAudioBackend(std::unique_ptr<AudioBackend> backend);
    void SetInputBackend(std::unique_ptr<InputBackend> backend);
    RenderBackend& renderBackend() { return *render_; }
    AudioBackend& audioBackend() { return *audio_; }
    /// The loudness of music and effects; a change reaches the sounds now playing at once.
    const AudioMix& audioMix() const { return mix_; }
    void SetAudioMix(const AudioMix& mix);
    InputBackend& inputBackend() { return *inputBackend_; }

    // Screen and cameras.
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }
    void SetScreenSize(int w, int h);
    /// Live enabled cameras, highest depth first.
    std::vector<Camera*> Cameras() const;
    /// The collider under a screen point (pixels, origin top-left), through the cameras.
    BoxCollider* PickCollider(float screenX, float screenY) const;
    /// The world point under a screen point, through the first camera that shows
    /// both the point and the layer; false when none does (the pointer lies outside the picture).
    bool ScreenToWorld(float screenX, float screenY, int layer, Vector3& world) const;
    /// Where a pointer press reaches the collider: the screen point of its pick
    /// area's middle through the camera that shows it, when nothing in front of
    /// it would take the press there; null otherwise.
    const Camera* PressPoint(const BoxCollider& c, float& sx, float& sy) const;
    /// A pointer press and release at that point, delivered to the collider's
    /// object as a player's would be; false (nothing delivered) when no press reaches it.
    bool PressAsPointer(BoxCollider& c);
    /// Every live box collider, in the order they were made.
    const std::vector<BoxCollider*>& colliders() const { return colliders_; }
    /// Where a world point appears on screen through the first camera that shows it; false if none does.
    bool WorldToScreen(const Vector3& world, float& sx, float& sy) const;

    /// Runs a callback, logging (not propagating) a missing reference or any error it throws.
    template <class F>
    static void Guard(const Component* c, const char* what, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            ReportError(c, what, e.what());
        }
    }
    static void ReportError(const Component* c, const char* what, const char* message);

    // Used by GameObject and Component.
    void RegisterComponent(Component* c);
    void OnActivated(Component* c);
    /// Puts a component back, in its place, into the per-frame lists it takes
    /// part in and has left.
    void Rejoin(Component* c);
    void OnDeactivated(Component* c);
    /// Wakes c's Update before the Updates of the first frame whose game time
    /// lies outside [from, until) (replacing the span c waited on before).
    void WakeUpdateOutside(Component* c, double from, double until);
    /// A component's base callback ran: it leaves that callback's list.
    void NoteCallbackLeft() { walkChanged_ = true; }
    int currentSceneForNewObjects() const;
    /// While a batch is open, Awake and OnEnable of new components wait until
    /// it closes, so builders can wire fields first (as scene files are read
    /// before their objects wake).
    void BeginBatch();
    void EndBatch();
    bool inBatch() const { return batchDepth_ > 0; }
    /// Destroys every object of the given scene (scene unload) except survivors.
    void UnloadSceneObjects(int sceneId);
    void BuildScene(int sceneId, const std::function<void()>& builder);
    /// Keeps the objects of each tag at hand (GameObject::SetTag), so a search
    /// by tag walks only the objects that carry it.
    void Tag(GameObject* go);
    void Untag(GameObject* go);
    void RegisterCollider(BoxCollider* c);
    void UnregisterCollider(BoxCollider* c);
    /// Keeps count of live trigger colliders, so frames without any skip the contact check.
    void CountTrigger(int delta) { triggerColliders_ += delta; }
    /// Polls the input backend: application events (quit, focus, minimise)
    /// act at once, even while paused; pointer and key events wait for the next frame.
    void PumpEvents();

private:
    GameObject* BuildFromTemplate(const Template& t, Transform* parent, const std::function<void(GameObject*)>& place);
    void DestroyNow(GameObject* go);
    void DestroyComponentNow(Component* c);
    void DispatchInput();
    static void Deliver(BoxCollider* col, void (Component::*fn)(), const char* what);
    /// Which callback a list is for.
    struct CallbackKind {
        uint8_t bit;     // Component::kIn...List
        uint8_t wants;   // Component::kWants...
        uint16_t asleep;  // the flag that skips it (0: none)
    };
    static constexpr CallbackKind kFixedCalls{Component::kInFixedList, Component::kWantsFixedUpdate, 0};
    static constexpr CallbackKind kUpdateCalls{Component::kInUpdateList, Component::kWantsUpdate,
                                               Component::kUpdateAsleep};
    static constexpr CallbackKind kLateCalls{Component::kInLateList, Component::kWantsLateUpdate,
                                             Component::kLateAsleep};
    struct CallbackList : CallbackKind {
        explicit CallbackList(CallbackKind kind) : CallbackKind(kind) {}
        std::vector<Component*> entries;  // creation order; null where one left
        bool walking = false;             // its callbacks are being called
        bool sparse = false;              // the walk under way met empty entries
        bool rejoined = false;            // rejoins waits for its place
        // The components that rejoined it during the call under way.
        std::vector<Component*> rejoins;
    };
    /// Calls `call(c)` for each listed component that is started, enabled and
    /// active, dropping the entries that have nothing more to do.
    template <CallbackKind Kind, class Call>
    void RunCallbacks(CallbackList& list, Call call, const char* what);
    /// Empties entry i of the list if c is there.
    static void Drop(CallbackList& list, size_t i, Component* c);
    void Insert(CallbackList& list, Component* c);
    /// Where c goes among the first `end` entries to keep creation order.
    static size_t PlaceFor(const std::vector<Component*>& entries, const Component* c, size_t end);
    /// Where a walk stands: the entry being called, and the end of the entries
    /// that were there when it began.
    struct Walk {
        size_t at, end;
    };
    /// Puts the components that rejoined the list being walked in their
    /// places, and moves the walk along with the entries.
    static Walk MergeRejoins(CallbackList& list, const Component* current, Walk walk);
    void RunStarts();
    void RunTriggers();
    void ProcessDestroys();
    void CompactLists();
    /// Wakes the components whose span the time has left, and finds the span
    /// common to those that sleep on.
    void WakeTimedSleeps(double now);

    [[noreturn]] static void NoWorld();
    // The world of this thread, read by every Current(): a plain pointer, so
    // the read is one load.
    static inline thread_local constinit World* current_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;  // creation order; null once destroyed
    // The live objects of each tag but the default one, in creation order.
    std::unordered_map<std::string, std::vector<GameObject*>> tagged_;
    // The components that take each per-frame callback and may have something
    // to do in it (awake, enabled and active, or not yet seen otherwise).
    CallbackList fixedList_{kFixedCalls};
    CallbackList updateList_{kUpdateCalls};
    CallbackList lateList_{kLateCalls};
    std::vector<Component*> pendingStart_;
    struct TimedSleep {
        Ref<Component> component;
        double from, until;
    };
    std::vector<TimedSleep> timedSleeps_;
    // No timed sleep ends while the game time lies in [sleepsFrom_, sleepsUntil_).
    double sleepsFrom_ = -std::numeric_limits<double>::infinity();
    double sleepsUntil_ = std::numeric_limits<double>::infinity();
    std::vector<Component*> pendingAwake_;
    struct DelayedDestroy {
        Ref<GameObject> go;
        Ref<Component> component;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    // Set by every destroy asked for, cleared when none waits: the frame's
    // destroy step (and the one after scene loads) runs only while it is set.
    bool destroysPending_ = false;
    struct Contact {
        Ref<BoxCollider> a, b;
    };
    std::vector<Contact> contacts_;
    Ref<BoxCollider> pressed_;
    std::vector<BoxCollider*> colliders_;
    int triggerColliders_ = 0;
    std::vector<InputEvent> pendingEvents_;

    SceneManager scenes_;
    Scheduler scheduler_;
    std::unique_ptr<TweenService> tweens_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<RenderBackend> render_;
    std::unique_ptr<AudioBackend> audio_;
    AudioMix mix_;
    std::unique_ptr<InputBackend> inputBackend_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<KeyboardFocus> focus_;
    ServiceRegistry services_;
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    World* previous_ = nullptr;
    int screenWidth_ = 1200;
    int screenHeight_ = 800;
    float fixedStep_ = 1.0f / 60.0f;
    double fixedAccumulator_ = 0;
    int batchDepth_ = 0;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool quitDelivered_ = false;
    bool inFrame_ = false;
    size_t nullComponents_ = 0;
    size_t nullObjects_ = 0;
    bool compactDue_ = false;  // something was destroyed since the lists were last looked at
    // A call made by a walk of a per-frame list rejoined a component to it or
    // left its callback: the walk looks at the list again.
    bool walkChanged_ = false;
};

/// Shorthands used throughout game code.
inline GameObject* Instantiate(const Template& t, const Vector3& position, const Vector3& euler = {},
                               Transform* parent = nullptr) {
    return World::Current().Instantiate(t, position, euler, parent);
}
inline void Destroy(Object* target, float delay = 0) { World::Current().Destroy(target, delay); }

}  // namespace platform
