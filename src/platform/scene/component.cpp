/*
 * Keeps a component's enabled and sleeping state in flag bits and hands its scheduling to the
 * current World. Operations called by name live in two maps, one without an argument and one with
 * a whole number, and a name has to be exposed before it can be run or scheduled. Delayed calls
 * and routines are held by the World's scheduler, with this component as their owner.
 */
#include "platform/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/log/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"

namespace platform {

const std::string& Component::name() const { return gameObject_->name(); }

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject_->activeInHierarchy(); }

void Component::LeaveCallback(uint16_t wants) {
    flags_ &= ~wants;
    if (World::HasCurrent()) World::Current().NoteCallbackLeft();
}

// An override that calls this base version also gives up its per-frame call, because the flag is
// cleared.
void Component::Update() { LeaveCallback(kWantsUpdate); }
void Component::FixedUpdate() { LeaveCallback(kWantsFixedUpdate); }
void Component::LateUpdate() { LeaveCallback(kWantsLateUpdate); }

void Component::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    flags_ = value ? flags_ & ~kOffDisabled : flags_ | kOffDisabled;
    // On an inactive object only the state changes; GameObject::RefreshActive activates the
    // enabled components when the object comes on.
    if (!gameObject_->activeInHierarchy() || IsDestroying()) return;
    World& w = World::Current();
    if (value)
        w.OnActivated(this);
    else
        World::Guard(this, "OnDisable", [&] { OnDisable(); });
}

// Waking a component that is not asleep costs one flag test. The flag is cleared first, so Rejoin
// finds it awake.
void Component::Wake(uint16_t asleep) {
    if (!(flags_ & asleep)) return;
    flags_ &= static_cast<uint16_t>(~asleep);
    World::Current().Rejoin(this);
}

void Component::SleepUpdateWhileTimeIn(double from, double until) {
    flags_ |= kUpdateAsleep;
    World::Current().WakeUpdateOutside(this, from, until);
}

// The map is made on first use, so a component without such operations holds a null pointer.
// Exposing a name again replaces its operation.
void Component::Expose(const std::string& method, std::function<void()> fn) {
    if (!calls_) calls_ = std::make_unique<std::unordered_map<std::string, std::function<void()>>>();
    (*calls_)[method] = std::move(fn);
}

bool Component::HasCall(const std::string& method) const { return calls_ && calls_->count(method); }

void Component::Expose(const std::string& method, std::function<void(int)> fn) {
    if (!intCalls_) intCalls_ = std::make_unique<std::unordered_map<std::string, std::function<void(int)>>>();
    (*intCalls_)[method] = std::move(fn);
}

bool Component::HasIntCall(const std::string& method) const { return intCalls_ && intCalls_->count(method); }

namespace {
// The operation exposed under a name, or null (one hash lookup).
template <class Map>
const typename Map::mapped_type* Exposed(const std::unique_ptr<Map>& calls, const std::string& method) {
    if (!calls) return nullptr;
    auto it = calls->find(method);
    return it == calls->end() ? nullptr : &it->second;
}
}  // namespace

bool Component::CallByName(const std::string& method, int argument) {
    const auto* found = Exposed(intCalls_, method);
    if (!found) return false;
    auto fn = *found;  // copy: the operation may re-expose names
    World::Guard(this, method.c_str(), [&] { fn(argument); });
    return true;
}

bool Component::CallByName(const std::string& method) {
    const auto* found = Exposed(calls_, method);
    if (!found) {
        Log::Error("no operation named '" + method + "' on " + Describe());
        return false;
    }
    auto fn = *found;  // copy: the operation may re-expose names
    World::Guard(this, method.c_str(), fn);
    return true;
}

void Component::Invoke(const std::string& method, float delay) {
    // Checked now, so a wrong name is logged when it is scheduled and not after the delay. An
    // operation that takes a number does not count.
    if (!HasCall(method)) {
        Log::Error("cannot call '" + method + "' by name: no such operation on " + Describe());
        return;
    }
    invoked_ = true;
    World::Current().scheduler().AddInvoke(this, method, delay, 0);
}

void Component::InvokeRepeating(const std::string& method, float delay, float rate) {
    if (!HasCall(method)) {
        Log::Error("cannot call '" + method + "' by name: no such operation on " + Describe());
        return;
    }
    invoked_ = true;
    World::Current().scheduler().AddInvoke(this, method, delay, rate);
}

// A component that never scheduled a call has none to cancel: the scheduler is not searched.
void Component::CancelInvoke() {
    // The null name stands for every call of this component. invoked_ stays set here, so later
    // cancels still ask the scheduler.
    if (invoked_) World::Current().scheduler().CancelInvoke(this, nullptr);
}
void Component::CancelInvoke(const std::string& method) {
    if (invoked_) World::Current().scheduler().CancelInvoke(this, &method);
}
bool Component::IsInvoking() const { return World::Current().scheduler().IsInvoking(this, nullptr); }
bool Component::IsInvoking(const std::string& method) const {
    return World::Current().scheduler().IsInvoking(this, &method);
}

RoutineId Component::StartCoroutine(Routine routine, std::string name) {
    // Only the object's state counts: a disabled component on an active object can still start
    // routines.
    if (!gameObject_->activeInHierarchy() || IsDestroying()) {
        Log::Error("routine not started: " + Describe() + " is inactive");
        return 0;
    }
    return World::Current().scheduler().Start(this, std::move(routine), std::move(name));
}

// The id alone picks the routine, while the two calls below also pass this component as the owner.
void Component::StopCoroutine(RoutineId id) { World::Current().scheduler().Stop(id); }
void Component::StopCoroutine(const std::string& name) { World::Current().scheduler().StopNamed(this, name); }
void Component::StopAllCoroutines() { World::Current().scheduler().StopAll(this); }

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangled text is a malloc buffer, so std::free releases it. If demangling fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string n = status == 0 && demangled ? demangled.get() : mangled;
    // Drops the namespaces: "platform::Transform" becomes "Transform".
    if (auto pos = n.rfind("::"); pos != std::string::npos) n = n.substr(pos + 2);
    return n;
}

std::string Component::Describe() const {
    // The "?" lets a component not yet attached to an object be described too.
    return TypeName() + " on '" + (gameObject_ ? gameObject_->name() : std::string("?")) + "'";
}

}  // namespace platform
