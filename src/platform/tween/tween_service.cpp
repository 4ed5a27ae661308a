/*
 * Animates transforms, graphic alpha and plain numbers over time. The calls that make a tween fill
 * in a Tween and pass it to Start, which begins it at once unless it has a delay, then lists it
 * unless it is already over. Advance moves the list on by one time step: Begin fixes the end
 * points when a delay runs out, Apply writes a value and runs callbacks, and StepRun is a shorter
 * path for neighbours that need neither callbacks nor a last step. Removal has two stages: a tween
 * is marked dead together with anyDead_, and Compact drops it later, never during the walk.
 */
#include "platform/tween/tween_service.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/time/frame_time.h"
#include "platform/ui/graphic.h"

namespace platform {

namespace {

/// Per angle, the turn of at most half a circle that leads from `from` to `to`.
Vector3 ShortestTurn(const Vector3& from, const Vector3& to) {
    // The remainder lies between -180 and 180: from 350 to 10 the difference -340 becomes 20, and
    // from 10 to 350 it becomes -20.
    return {std::remainder(to.x - from.x, 360.0f), std::remainder(to.y - from.y, 360.0f),
            std::remainder(to.z - from.z, 360.0f)};
}

// Within a microsecond of a deadline counts as reaching it, so that frame
// times that do not add up exactly still end a delay or a tween on time.
constexpr double kSlack = 1e-6;

// An exception derived from std::exception is logged and goes no further, so one failing callback
// does not keep the other tweens from their step.
template <class F>
void Guarded(const F& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        Log::Error(std::string("tween callback failed: ") + e.what());
    }
}

GameObject* Required(GameObject* go) {
    if (!go) throw MissingReference("tween on a missing object");
    return go;
}

}  // namespace

// Only records what was asked. With reverse set, the given value is where the tween starts;
// otherwise it is where it ends. The other end is read from the object in Begin, which may be
// after a delay.
TweenService::Tween TweenService::MakeObjectTween(GameObject* go, Property property, const Vector3& given,
                                                  float time, bool reverse) {
    Tween tween;
    tween.property = property;
    tween.target = Required(go);
    tween.hasTarget = true;
    tween.given = given;
    tween.duration = time;
    tween.reverse = reverse;
    return tween;
}

TweenId TweenService::MoveTo(GameObject* go, const Vector3& target, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Position, target, time, false), options);
}

// The object jumps to the given position when the tween begins, so with a delay it stays where it
// is until the delay is over.
TweenId TweenService::MoveFrom(GameObject* go, const Vector3& from, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Position, from, time, true), options);
}

TweenId TweenService::ScaleTo(GameObject* go, const Vector3& target, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Scale, target, time, false), options);
}

TweenId TweenService::ScaleFrom(GameObject* go, const Vector3& from, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Scale, from, time, true), options);
}

TweenId TweenService::RotateTo(GameObject* go, const Vector3& eulerTarget, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Rotation, eulerTarget, time, false), options);
}

TweenId TweenService::RotateFrom(GameObject* go, const Vector3& eulerFrom, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Rotation, eulerFrom, time, true), options);
}

// Alpha travels in the x of the given vector; Begin spreads it over the graphics found under the
// object.
TweenId TweenService::FadeTo(GameObject* go, float alpha, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Alpha, {alpha, 0, 0}, time, false), options);
}

TweenId TweenService::FadeFrom(GameObject* go, float alphaFrom, float time, TweenOptions options) {
    return Start(MakeObjectTween(go, Property::Alpha, {alphaFrom, 0, 0}, time, true), options);
}

// The amount is an offset from the current scale, not a target. The punch curve replaces any ease
// in the options, and the scale returns to where it began.
TweenId TweenService::PunchScale(GameObject* go, const Vector3& amount, float time, TweenOptions options) {
    Tween tween = MakeObjectTween(go, Property::Scale, amount, time, false);
    tween.punch = true;
    options.ease = Ease::punch;
    return Start(std::move(tween), options);
}

// Keeps no tween: each call turns the object by a share of what is left, so it is meant to be
// called again every frame. With a frame of 0.02 and a time of 0.1 the share is 0.2: of 90 degrees
// left it turns 18, and next time 14.4 of the remaining 72. A time of zero or less turns all the
// way at once.
void TweenService::RotateUpdate(GameObject* go, const Vector3& eulerTarget, float time) {
    Transform* t = Required(go)->transform();
    float fraction = time > 0 ? std::min(Time::deltaTime() / time, 1.0f) : 1.0f;
    Vector3 current = t->eulerAngles();
    t->SetEulerAngles(current + ShortestTurn(current, eulerTarget) * fraction);
}

TweenId TweenService::Value(float from, float to, float time, std::function<void(float)> onUpdate,
                            TweenOptions options) {
    return Value(nullptr, {}, from, to, time, std::move(onUpdate), std::move(options));
}

// Both ends are known here, so Begin has nothing to read. A named tween replaces a running one
// with the same owner and name, and no owner counts as an owner too; tweens with an empty name run
// side by side.
TweenId TweenService::Value(GameObject* owner, std::string name, float from, float to, float time,
                            std::function<void(float)> onUpdate, TweenOptions options) {
    Tween tween;
    tween.target = owner;
    tween.hasTarget = owner != nullptr;
    ExtrasOf(tween).name = std::move(name);
    tween.start.x = from;
    tween.end.x = to;
    tween.duration = time;
    ExtrasOf(tween).onValue = std::move(onUpdate);
    return Start(std::move(tween), options);
}

// Extras are allocated on first use, so a move, scale or rotation without callbacks costs no extra
// allocation.
TweenService::Extras& TweenService::ExtrasOf(Tween& tween) {
    if (!tween.extras) tween.extras = std::make_unique<Extras>();
    return *tween.extras;
}

// Moves the callbacks out of the caller's options, so those must not be used for a second tween.
TweenId TweenService::Start(Tween tween, TweenOptions& options) {
    tween.id = nextId_++;
    tween.ease = options.ease.value_or(defaultEase_);
    tween.delay = options.delay;
    tween.local = options.local;
    // Worked out once for Progress: a tween of 0.5 seconds is over from 0.499999 on.
    tween.until = tween.duration - kSlack;
    if (options.onUpdate) ExtrasOf(tween).onUpdate = std::move(options.onUpdate);
    if (options.onComplete) ExtrasOf(tween).onComplete = std::move(options.onComplete);
    // Plain means that a step is nothing but a write to the transform, which is what StepRun
    // relies on.
    tween.plain = tween.property != Property::Alpha && tween.property != Property::Value &&
                  !(tween.extras && tween.extras->onUpdate);
    TweenId id = tween.id;
    if (tween.delay <= 0) {
        Begin(tween);
        // With neither delay nor duration the tween lands and completes before Start returns. It
        // is never listed, so its id matches nothing later.
        if (tween.duration <= 0) {
            Apply(tween, 1);
            return id;
        }
    }
    std::vector<Tween>& list = updating_ ? added_ : tweens_;
    tween.follows = !list.empty() && SharesClock(list.back(), tween);
    lastStarted_ = id;
    list.push_back(std::move(tween));
    return id;
}

namespace {

Vector3 ReadVector(const Transform& t, bool position, bool local) {
    if (position) return local ? t.localPosition() : t.position();
    return local ? t.localEulerAngles() : t.eulerAngles();
}

}  // namespace

// Takes the starting state at the moment the tween really starts, so a delayed tween picks up
// whatever value the object has by then.
void TweenService::Begin(Tween& tween) {
    GameObject* go = tween.target.get();
    if (tween.hasTarget && !go) {
        tween.dead = anyDead_ = true;
        return;
    }
    if (tween.property == Property::Alpha) {
        float given = tween.given.x;
        // The graphics are collected once: one added below the object later does not fade. Each
        // keeps its own alpha as the other end, so graphics of different alpha each run their own
        // range.
        for (Graphic* g : go->GetComponentsInChildren<Graphic>(true)) {
            float own = g->color.a;
            ExtrasOf(tween).fades.push_back({g, tween.reverse ? given : own, tween.reverse ? own : given});
            if (tween.reverse) g->color.a = given;
        }
    } else if (tween.property != Property::Value) {
        const Transform& t = *go->transform();
        Vector3 current = tween.property == Property::Scale
                              ? t.localScale()
                              : ReadVector(t, tween.property == Property::Position, tween.local);
        if (tween.punch) {
            // For a punch the end is only the point the curve swings toward; the value written
            // last is the current one.
            tween.start = tween.final = current;
            tween.end = current + tween.given;
        } else if (tween.reverse) {
            tween.start = tween.given;
            tween.end = tween.final = current;
            Write(*go->transform(), tween.property, tween.local, tween.start);
        } else {
            tween.start = current;
            tween.end = tween.final = tween.given;
        }
        // The end may leave the usual range so that the turn is short: from 350 to a given 10 it
        // is 370. The final value stays 10, and that is what the last step writes.
        if (tween.property == Property::Rotation) tween.end = tween.start + ShortestTurn(tween.start, tween.final);
        if (tween.ease == Ease::punch) tween.final = tween.start;
        tween.change = tween.end - tween.start;
    }
    // The newest tween to begin wins the property. Tweens still waiting out a delay are spared and
    // take over when they begin.
    Kill([&](const Tween& other) { return SameProperty(other, tween) && other.begun && other.id != tween.id; });
    tween.begun = true;
}

inline void TweenService::Write(Transform& transform, Property property, bool local, Vector3 value) {
    switch (property) {
        case Property::Position:
            local ? transform.SetLocalPosition(value) : transform.SetPosition(value);
            break;
        case Property::Scale:
            transform.SetLocalScale(value);
            break;
        case Property::Rotation:
            local ? transform.SetLocalEulerAngles(value) : transform.SetEulerAngles(value);
            break;
        case Property::Alpha:
        case Property::Value:
            break;
    }
}

// Looks the target up again only when the count of releases has changed since the last lookup.
// Returns null once the target is gone.
inline Transform* TweenService::Held(Tween& tween, uint64_t releases) {
    if (tween.heldAt == releases) return tween.held;
    GameObject* go = tween.target.get();
    if (!go) return nullptr;
    tween.heldAt = releases;
    return tween.held = go->transform();
}

// Steps a tween and the followers listed right after it with one t and one shape, and returns the
// last one handled so that Advance goes on behind it. The caller has already moved the first
// tween's elapsed time; the followers' is moved here. No tween callback runs in here, so the list
// cannot change under the loop.
template <TweenService::Property property, bool local>
[[gnu::always_inline]] inline TweenService::Tween* TweenService::StepRun(Tween* tween, const Tween* last, Transform& transform, double step,
                                           float t, float shape) {
    // Only positions change along a run of moves, so whether a parent is a
    // plain offset holds for the whole run: the symbols of one reel ask it once.
    const Transform* parent = transform.parent();
    bool plainParent = false;
    const Vector3 first = t > 0 ? tween->start + tween->change * shape : tween->start;
    if constexpr (property == Property::Position && !local) {
        plainParent = parent && parent->PlainOffset();
        transform.SetPosition(first, plainParent);
    } else {
        Write(transform, property, local, first);
    }
    const uint64_t releases = HandleTable::Releases();
    while (tween + 1 != last && tween[1].follows) {
        ++tween;
        // A dead follower is passed over without ending the run; the ones behind it still get
        // their step.
        if (tween->dead) continue;
        Transform* moved = tween->held;
        if (tween->heldAt != releases) [[unlikely]] {
            moved = Held(*tween, releases);
            if (!moved) {
                tween->dead = anyDead_ = true;
                continue;
            }
        }
        tween->elapsed += step;
        const Vector3 value = t > 0 ? tween->start + tween->change * shape : tween->start;
        if constexpr (property == Property::Position && !local) {
            // The answer is asked again only where the parent changes, so followers may sit under
            // different parents.
            if (moved->parent() != parent) {
                parent = moved->parent();
                plainParent = parent && parent->PlainOffset();
            }
            moved->SetPosition(value, plainParent);
        } else {
            Write(*moved, property, local, value);
        }
    }
    return tween;
}

// Writes the value at t, then runs the callbacks; at t = 1 it also ends the tween.
void TweenService::Apply(Tween& tween, float t) {
    Extras* extras = tween.extras.get();
    switch (tween.property) {
        case Property::Value:
            if (extras && extras->onValue) {
                float v = Evaluate(tween.ease, tween.start.x, tween.end.x, t);
                Guarded([&] { extras->onValue(v); });
            }
            break;
        case Property::Alpha:
            if (extras)
                for (const FadeTarget& f : extras->fades)
                    if (Graphic* g = f.graphic.get()) g->color.a = Evaluate(tween.ease, f.start, f.end, t);
            break;
        default:
            Write(*tween.target.get()->transform(), tween.property, tween.local,
                  t >= 1 ? tween.final : Evaluate(tween.ease, tween.start, tween.end, t));
            break;
    }
    if (extras && extras->onUpdate) Guarded(extras->onUpdate);
    // A callback may have stopped or replaced this tween; then it does not complete.
    if (t >= 1 && !tween.dead) {
        // Marked dead before onComplete runs, so a callback that asks IsTweening or Count no
        // longer sees this tween, and one that starts the next tween does not have to replace it.
        tween.dead = anyDead_ = true;
        if (extras && extras->onComplete) Guarded(extras->onComplete);
    }
}

// The local flag is left out on purpose of the comparison: a local and a world move of one object
// drive the same position and replace each other.
bool TweenService::SameProperty(const Tween& a, const Tween& b) const {
    if (!(a.target == b.target) || a.property != b.property) return false;
    if (a.property != Property::Value) return true;
    // Value tweens always carry their extras.
    return !a.extras->name.empty() && a.extras->name == b.extras->name;
}

// StepRun is compiled for one property and one space and shares one shape, hence the equal
// property, local flag, ease and duration. A tween with a delay has not begun when it is compared
// here, so it never becomes a follower.
bool TweenService::SharesClock(const Tween& previous, const Tween& next) const {
    return previous.id == lastStarted_ && previous.plain && next.plain && previous.begun && next.begun &&
           !previous.dead && previous.duration == next.duration && previous.ease == next.ease &&
           previous.property == next.property && previous.local == next.local;
}

// Marks matches in both lists, since a callback may stop a tween started earlier in the same walk.
// The values stay where they are and onComplete does not run.
template <class F>
void TweenService::Kill(F&& match) {
    for (Tween& t : tweens_)
        if (!t.dead && match(t)) t.dead = anyDead_ = true;
    for (Tween& t : added_)
        if (!t.dead && match(t)) t.dead = anyDead_ = true;
    if (!updating_) Compact();
}

void TweenService::Compact() {
    if (!anyDead_) return;
    anyDead_ = false;
    // A tween that kept the clock of a removed one keeps the clock of the one
    // before that, if the removed one kept it too.
    bool linked = true;
    auto kept = tweens_.begin();
    for (auto it = tweens_.begin(); it != tweens_.end(); ++it) {
        if (it->dead) {
            // Say B and C follow A. If B goes, C follows A, because B did. If A goes, B has
            // nothing to follow and leads, and C still follows B.
            linked = linked && it->follows;
            continue;
        }
        it->follows = it->follows && linked;
        linked = true;
        if (kept != it) *kept = std::move(*it);
        ++kept;
    }
    tweens_.erase(kept, tweens_.end());
}

void TweenService::Stop(TweenId id) {
    Kill([id](const Tween& t) { return t.id == id; });
}

// Without the null check, a null object would match tweens that have no owner or whose target is
// gone.
void TweenService::StopAll(GameObject* go) {
    if (!go) return;
    Kill([go](const Tween& t) { return t.target.get() == go; });
}

size_t TweenService::Count() const {
    auto live = [](const Tween& t) { return !t.dead; };
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), live) +
                               std::count_if(added_.begin(), added_.end(), live));
}

bool TweenService::IsTweening(GameObject* go) const {
    if (!go) return false;
    auto on = [go](const Tween& t) { return !t.dead && t.target.get() == go; };
    return std::any_of(tweens_.begin(), tweens_.end(), on) || std::any_of(added_.begin(), added_.end(), on);
}

// Returning early also keeps the division sound: a duration of zero has an until below zero and
// never reaches it.
float TweenService::Progress(const Tween& tween) {
    if (tween.elapsed >= tween.until) return 1;
    return static_cast<float>(tween.elapsed / tween.duration);
}

void TweenService::Advance(double step) {
    updating_ = true;
    // Callbacks add to added_, never to tweens_, and nothing packs tweens_
    // during the walk, so it keeps its storage and its size.
    for (Tween *tween = tweens_.data(), *last = tween + tweens_.size(); tween != last; ++tween) {
        if (tween->dead) continue;
        Transform* moved = nullptr;
        if (tween->hasTarget && !(moved = Held(*tween, HandleTable::Releases()))) {
            tween->dead = anyDead_ = true;
            continue;
        }
        if (!tween->begun) {
            // With a delay of 0.03 and steps of 0.02, the first leaves 0.01 and the second -0.01:
            // the tween begins with 0.01 seconds already elapsed.
            tween->delay -= step;
            if (tween->delay > kSlack) continue;
            Begin(*tween);
            if (tween->dead) continue;
            tween->elapsed = std::max(0.0, -tween->delay);  // the part of this step past the delay
        } else {
            tween->elapsed += step;
        }
        const float t = Progress(*tween);
        // The common step: no callback to run and not the last step. The
        // tweens that follow this one stand at the same point of the curve.
        if (tween->plain && t < 1) {
            // EasedProgress takes only t strictly between 0 and 1; at 0 StepRun writes the start
            // value itself.
            const float shape = t > 0 ? EasedProgress(tween->ease, t) : 0;
            Transform& transform = *moved;
            switch (tween->property) {
                case Property::Position:
                    tween = tween->local ? StepRun<Property::Position, true>(tween, last, transform, step, t, shape)
                                         : StepRun<Property::Position, false>(tween, last, transform, step, t, shape);
                    break;
                case Property::Scale:
                    tween = StepRun<Property::Scale, false>(tween, last, transform, step, t, shape);
                    break;
                default:
                    tween = tween->local ? StepRun<Property::Rotation, true>(tween, last, transform, step, t, shape)
                                         : StepRun<Property::Rotation, false>(tween, last, transform, step, t, shape);
                    break;
            }
            continue;
        }
        Apply(*tween, t);
    }
    // Cleared before Compact, and only after the last callback: from here on Start may add to
    // tweens_ and Kill may pack it directly.
    updating_ = false;
    // Tweens started during the walk join at the end, in the order they were started.
    for (Tween& tween : added_) tweens_.push_back(std::move(tween));
    added_.clear();
    Compact();
}

}  // namespace platform
