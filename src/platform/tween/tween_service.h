#pragma once
// TweenService: moves, scales, rotates, fades and punches scene objects over
// time, and animates plain numbers through a per-step callback. The world owns
// one and advances it once per frame, after routines and before LateUpdate.
//
// Rules every tween follows:
// - It uses the easing it names, or the service's default easing as it stands
//   at the moment the tween is started (the default stays until changed).
// - Start values are read when the tween begins: at once, or after its delay.
//   "From" tweens jump to the given value then and animate back to the value
//   the object had.
// - A tween of zero duration applies its end value (and completes) at once.
// - When a tween begins it replaces the running tween of the same property on
//   the same object (position, scale including punch, rotation, alpha), or the
//   running value tween of the same owner and name, so tweens never fight.
// - A tween whose object (or value owner) has been destroyed is dropped
//   silently; a graphic destroyed in the middle of a fade is skipped.
// - Each step applies the value, then runs onUpdate; the last step applies the
//   exact end value, then runs onComplete. Tweens started from these callbacks
//   take their first step in the next Update.
// - An exception thrown by a callback is logged as an error, never propagated.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/tween/easing.h"

namespace platform {

class GameObject;
class Graphic;
class Transform;

/// Identifies one started tween; 0 is none.
using TweenId = uint64_t;

struct TweenOptions {
    /// The curve; the service's default easing when unset.
    std::optional<Ease> ease;
    /// Seconds to wait before the tween begins.
    float delay = 0;
    /// Runs after the exact end value has been applied.
    std::function<void()> onComplete;
    /// Runs after every step's value has been applied.
    std::function<void()> onUpdate;
    /// Moves and rotations work on the local position or angles instead of the world ones.
    bool local = false;
};

class TweenService {
public:
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    Ease defaultEase() const { return defaultEase_; }

    // Object tweens. A null object is a missing reference: MissingReference is thrown.
    TweenId MoveTo(GameObject* go, const Vector3& target, float time, TweenOptions options = {});
    TweenId MoveFrom(GameObject* go, const Vector3& from, float time, TweenOptions options = {});
    /// Scales are local scales.
    TweenId ScaleTo(GameObject* go, const Vector3& target, float time, TweenOptions options = {});
    TweenId ScaleFrom(GameObject* go, const Vector3& from, float time, TweenOptions options = {});
    /// Angles in degrees; each angle turns the short way round.
    TweenId RotateTo(GameObject* go, const Vector3& eulerTarget, float time, TweenOptions options = {});
    TweenId RotateFrom(GameObject* go, const Vector3& eulerFrom, float time, TweenOptions options = {});
    /// Alpha of every graphic on the object and its children, inactive ones included.
    TweenId FadeTo(GameObject* go, float alpha, float time, TweenOptions options = {});
    /// Each graphic starts at `alphaFrom` and returns to the alpha it had.
    TweenId FadeFrom(GameObject* go, float alphaFrom, float time, TweenOptions options = {});
    /// Shakes the local scale toward scale + amount and around, ending exactly on
    /// the scale it started from. Always uses the punch curve.
    TweenId PunchScale(GameObject* go, const Vector3& amount, float time, TweenOptions options = {});

    /// One damped step, no tween: turns the world angles the fraction
    /// deltaTime / time of the short way toward the target (all the way when
    /// time is not above the frame time).
    void RotateUpdate(GameObject* go, const Vector3& eulerTarget, float time);

    /// Animates a number, passing each step's value to onUpdate.
    TweenId Value(float from, float to, float time, std::function<void(float)> onUpdate, TweenOptions options = {});
    /// The same, owned by an object (dropped once the owner is destroyed) and
    /// named after the property it drives ("coins"): a later value tween of the
    /// same owner and name replaces this one.
    TweenId Value(GameObject* owner, std::string name, float from, float to, float time,
                  std::function<void(float)> onUpdate, TweenOptions options = {});

    /// Stops a tween where it stands; its onComplete does not run.
    void Stop(TweenId id);
    /// Stops every tween on the object, and every value tween it owns.
    void StopAll(GameObject* go);
    /// Tweens started and not yet completed or stopped, waiting ones included.
    size_t Count() const;
    bool IsTweening(GameObject* go) const;

    /// Advances every tween by dt seconds.
    void Update(float dt) {
        lastStarted_ = 0;
        if (!tweens_.empty()) Advance(dt);
    }

private:
    enum class Property : uint8_t { Position, Scale, Rotation, Alpha, Value };
    struct FadeTarget {
        Ref<Graphic> graphic;
        float start = 0, end = 0;
    };
    /// What only some tweens have, kept apart so that the common tween stays
    /// small to step, to start and to pack.
    struct Extras {
        std::vector<FadeTarget> fades;
        std::string name;
        std::function<void(float)> onValue;
        std::function<void()> onUpdate, onComplete;
    };
    struct Tween {
        TweenId id = 0;
        Property property = Property::Value;
        Ease ease = Ease::linear;
        bool reverse = false;  // a "From" tween: `given` is where it starts
        bool punch = false;    // `given` is the punch amount
        bool local = false;
        bool hasTarget = false;
        bool begun = false;
        bool dead = false;
        bool plain = false;  // moves, scales or turns its object with no per-step callback
        // Began together with the tween before it in the list, on the same
        // property and curve over the same time, so both stand at the same progress.
        bool follows = false;
        Ref<GameObject> target;  // the object moved, or the owner of a value tween
        // The target's transform as last looked up, good while the count of
        // freed engine objects is still `heldAt`.
        Transform* held = nullptr;
        uint64_t heldAt = ~uint64_t{0};
        // Times are summed in double so that N frames of 1/N s reach exactly 1 s.
        double delay = 0;
        double elapsed = 0;
        double until = 0;  // the elapsed time that counts as the end: duration less the slack
        float duration = 0;
        Vector3 given;              // the target, start or amount as requested
        Vector3 start, end, final;  // start and end of the curve; final is set on completion
        Vector3 change;             // end - start
        std::unique_ptr<Extras> extras;  // set when the tween has any of them
    };

    void Advance(double step);
    /// The transform of a tween's target, looked up only when an engine
    /// object has been freed since the last look; null once the target is gone.
    static Transform* Held(Tween& tween, uint64_t releases);
    static Extras& ExtrasOf(Tween& tween);
    static Tween MakeObjectTween(GameObject* go, Property property, const Vector3& given, float time, bool reverse);
    TweenId Start(Tween tween, TweenOptions& options);
    /// Reads the start values and replaces the running tween of the same property.
    void Begin(Tween& tween);
    /// Applies the value at progress t and runs the callbacks; t = 1 completes the tween.
    void Apply(Tween& tween, float t);
    static float Progress(const Tween& tween);
    /// Sets the moved, scaled or rotated property of an object.
    static void Write(Transform& transform, Property property, bool local, Vector3 value);
    /// Steps a tween of the given property that has just advanced to progress
    /// t (below 1, eased to `shape`) and the tweens that follow it; returns
    /// the last one stepped.
    template <Property property, bool local>
    Tween* StepRun(Tween* tween, const Tween* last, Transform& transform, double step, float t, float shape);
    bool SameProperty(const Tween& a, const Tween& b) const;
    /// Whether `next`, just begun, keeps the clock of `previous`, begun since the last Update.
    bool SharesClock(const Tween& previous, const Tween& next) const;
    void Compact();
    template <class F>
    void Kill(F&& match);

    Ease defaultEase_ = Ease::easeOutExpo;
    TweenId nextId_ = 1;
    TweenId lastStarted_ = 0;  // the latest tween listed since the last Update began
    bool updating_ = false;
    bool anyDead_ = false;  // some tween has completed or been stopped since the last pack
    std::vector<Tween> tweens_;
    std::vector<Tween> added_;  // started during Update; join at its end
};

}  // namespace platform
