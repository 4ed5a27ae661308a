#pragma once
// Component: a behaviour attached to a scene object. The engine calls its
// lifecycle virtuals in the frame order documented in world.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <string>
#include <unordered_map>

#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/time/routine.h"

namespace platform {

enum class KeyCode : uint8_t;

class GameObject;
class Transform;
class BoxCollider;

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    GameObject* gameObject() const { return gameObject_; }
    /// The object's transform, kept at hand: it is asked for in every frame's moves.
    Transform* transform() const { return transform_; }
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool IsDestroying() const { return (flags_ & kDestroying) != 0; }

    template <class T>
    T* GetComponent() const;

    // Lifecycle, called by the engine.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only take the component out of their lists (defined
    // apart, so calls from the lists stay plain virtual calls).
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    // Pointer events on this object's box collider.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    /// A press that started and ended on this object's collider.
    virtual void OnPointerClick() {}
    /// A control says whether a press on its object's pick area would act on
    /// it now (the keyboard focus moves only through such controls).
    virtual bool TakesPress() const { return false; }
    /// A key pressed while this control has the keyboard focus; true when the
    /// control took it (a slider takes the arrows), and the key goes no further.
    virtual bool OnFocusedKey(KeyCode /*key*/) { return false; }
    // Trigger contacts between two trigger colliders.
    virtual void OnTriggerEnter(BoxCollider* /*other*/) {}
    virtual void OnTriggerExit(BoxCollider* /*other*/) {}

    // Calls by name. Operations are exposed under their names; an unknown name
    // is logged as a configuration error naming this component and its object.
    void Invoke(const std::string& method, float delay);
    void InvokeRepeating(const std::string& method, float delay, float rate);
    void CancelInvoke();
    void CancelInvoke(const std::string& method);
    bool IsInvoking() const;
    bool IsInvoking(const std::string& method) const;
    /// Runs an exposed operation now; false when the name is unknown.
    bool CallByName(const std::string& method);
    bool HasCall(const std::string& method) const;
    /// Runs an exposed operation that takes a whole number; false (and nothing
    /// logged) when this component has none of that name.
    bool CallByName(const std::string& method, int argument);
    bool HasIntCall(const std::string& method) const;

    // Timed routines, stopped by deactivation and destruction of the object.
    RoutineId StartCoroutine(Routine routine, std::string name = {});
    void StopCoroutine(RoutineId id);
    void StopCoroutine(const std::string& name);
    void StopAllCoroutines();

    /// Readable type name for diagnostics.
    std::string TypeName() const;
    /// "Type on 'object'" for diagnostics.
    std::string Describe() const;

protected:
    void Expose(const std::string& method, std::function<void()> fn);
    void Expose(const std::string& method, std::function<void(int)> fn);
    /// A component whose Update has nothing to do until something else wakes
    /// it leaves the per-frame calls (keeping its place in their order).
    void SleepUpdate() { flags_ |= kUpdateAsleep; }
    void WakeUpdate() { Wake(kUpdateAsleep); }
    /// Update sleeps while the game time stays within [from, until): the world
    /// wakes it before the Updates of the first frame whose time lies outside
    /// (a later call replaces the span).
    void SleepUpdateWhileTimeIn(double from, double until);
    /// The same for LateUpdate.
    void SleepLateUpdate() { flags_ |= kLateAsleep; }
    void WakeLateUpdate() { Wake(kLateAsleep); }

private:
    friend class GameObject;
    friend class World;
    /// Clears a kWants... flag: the component leaves that callback's list.
    void LeaveCallback(uint16_t wants);
    /// The per-frame callbacks a component type overrides: a type that
    /// inherits a callback unchanged never joins that callback's list. (When
    /// the check cannot tell, the base version clears the flag on its first call.)
    template <class T>
    static constexpr uint16_t CallbackFlags() {
        uint16_t f = 0;
        if constexpr (!requires { &T::Update; } || !std::is_same_v<decltype(&T::Update), void (Component::*)()>)
            f |= kWantsUpdate;
        if constexpr (!requires { &T::FixedUpdate; } || !std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>)
            f |= kWantsFixedUpdate;
        if constexpr (!requires { &T::LateUpdate; } || !std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>)
            f |= kWantsLateUpdate;
        using TriggerFn = void (Component::*)(BoxCollider*);
        if constexpr (!requires { &T::OnTriggerEnter; } || !std::is_same_v<decltype(&T::OnTriggerEnter), TriggerFn> ||
                      !requires { &T::OnTriggerExit; } || !std::is_same_v<decltype(&T::OnTriggerExit), TriggerFn>)
            f |= kWantsTriggers;
        if constexpr (!std::is_same_v<decltype(&T::OnEnable), void (Component::*)()> ||
                      !std::is_same_v<decltype(&T::OnDisable), void (Component::*)()>)
            f |= kWantsActivation;
        return f;
    }
    enum : uint16_t {
        kAwoken = 1,
        kStarted = 2,
        kWantsUpdate = 4,
        kWantsFixedUpdate = 8,
        kWantsLateUpdate = 16,
        kDestroying = 32,
        kWantsTriggers = 64,  // takes trigger contacts
        kUpdateAsleep = 128,  // Update is skipped until woken
        kLateAsleep = 256,    // LateUpdate is skipped until woken
    };
    /// Clears a sleep flag and puts the component back into its lists.
    void Wake(uint16_t asleep);
    // The per-frame lists a component is in: it leaves a list while it is
    // asleep, disabled or inactive, and rejoins it in its place when woken,
    // enabled or activated.
    enum : uint8_t { kInFixedList = 1, kInUpdateList = 2, kInLateList = 4 };
    // Why a component is off, kept among its flags so that the per-frame
    // walks read "started, not skipped, enabled and active" with one load.
    enum : uint16_t { kOffDisabled = 512, kOffInactive = 1024, kOff = kOffDisabled | kOffInactive };
    // Has its own OnEnable or OnDisable (or its type could not be told).
    static constexpr uint16_t kWantsActivation = 2048;
    /// Switching the object on or off has nothing to do for it: it is awake
    /// and started, has no OnEnable or OnDisable and takes no per-frame list.
    bool QuietOnActivation() const {
        constexpr uint16_t kCares = kWantsActivation | kWantsUpdate | kWantsFixedUpdate | kWantsLateUpdate;
        return (flags_ & (kAwoken | kStarted | kCares)) == (kAwoken | kStarted);
    }
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    bool enabled_ = true;
    // The k... bits above, and kOff... (following enabled_ and the object's activeInHierarchy).
    uint16_t flags_ = kWantsUpdate | kWantsFixedUpdate | kWantsLateUpdate | kWantsTriggers | kWantsActivation;
    uint8_t listed_ = 0;
    bool invoked_ = false;  // has scheduled a call by name at least once
    uint64_t createdFrame_ = 0;
    size_t listIndex_ = 0;
    std::unique_ptr<std::unordered_map<std::string, std::function<void()>>> calls_;
    std::unique_ptr<std::unordered_map<std::string, std::function<void(int)>>> intCalls_;
};

}  // namespace platform
