/*
 * Runs delayed calls by name and coroutine routines on behalf of components, timed by the frame
 * clock. Delayed calls sit in invokes_ until RunDue finds them due. A routine enters entries_
 * through Start; Advance resumes it, Park notes when it may go on, and ResumeWaiting or
 * ResumeAtEndOfFrame picks it up from there. The code run this way can add, stop or cancel
 * entries, so each pass first collects what is ready and then finds every entry again by id or
 * sequence number before running it.
 */
#include "platform/time/scheduler.h"

#include <algorithm>

#include "platform/log/log.h"
#include "platform/scene/component.h"
#include "platform/scene/game_object.h"
#include "platform/scene/world.h"
#include "platform/time/frame_time.h"

namespace platform {
Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
    entries_.clear();
    invokes_.clear();
    // The largest frame number and infinity stand for "nothing waiting", so a later std::min takes
    // the first real value.
    nextFrameWake_ = nextSecondsFrame_ = UINT64_MAX;
    nextSecondsAt_ = std::numeric_limits<double>::infinity();
    endOfFrameWaiting_ = needsCompact_ = false;
    spent_ = 0;
    nextDue_ = std::numeric_limits<double>::infinity();
}

// A negative delay counts as zero. The entry points at the copy of the name held in names_, not at
// the caller's string.
void Scheduler::AddInvoke(Component* owner, const std::string& name, float delay, float rate) {
    const double due = Time::time() + std::max(0.0f, delay);
    invokes_.push_back({Ref<Component>(owner), owner, &*names_.insert(name).first, due, rate, nextSeq_++});
    nextDue_ = std::min(nextDue_, due);
}

// A null name cancels all of the owner's calls. Entries are only marked, because RunDue may be in
// the middle of its pass and relies on their places.
void Scheduler::CancelInvoke(const Component* owner, const std::string* name) {
    for (auto& i : invokes_)
        if (i.ownerKey == owner && (!name || *i.name == *name) && !i.cancelled) {
            i.cancelled = true;
            ++spent_;
        }
}

bool Scheduler::IsInvoking(const Component* owner, const std::string* name) const {
    for (auto& i : invokes_)
        if (!i.cancelled && i.ownerKey == owner && i.owner && (!name || *i.name == *name)) return true;
    return false;
}

// Runs each due call once and leaves nextDue_ at the earliest time still to come. A call added
// meanwhile waits for the next RunDue, even with no delay, since the due list is already fixed.
void Scheduler::RunDue() {
    const double now = Time::time();
    auto& due = dueScratch_;
    due.clear();
    // One walk finds the calls due now and the earliest due time of the others.
    double next = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < invokes_.size(); ++i) {
        const Invoke& v = invokes_[i];
        if (v.cancelled) continue;
        // The tolerance keeps a rounding error in the clock from holding a call back a frame.
        if (v.due <= now + kTimeEpsilon)
            due.push_back(i);
        else
            next = std::min(next, v.due);
    }
    // Due calls run in order of their due time, then of their scheduling.
    if (due.size() > 1)
        std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
            if (invokes_[a].due != invokes_[b].due) return invokes_[a].due < invokes_[b].due;
            return invokes_[a].seq < invokes_[b].seq;
        });
    auto& dueSeqs = seqScratch_;
    dueSeqs.clear();
    for (size_t i : due) dueSeqs.push_back(invokes_[i].seq);
    // Calls added while these run lower it again.
    nextDue_ = std::numeric_limits<double>::infinity();
    for (size_t k = 0; k < dueSeqs.size(); ++k) {
        const uint64_t seq = dueSeqs[k];
        // Calls only add entries while they run, so an entry keeps its place;
        // it is looked for by its sequence number should it ever not.
        size_t at = due[k];
        if (at >= invokes_.size() || invokes_[at].seq != seq) {
            auto it = std::find_if(invokes_.begin(), invokes_.end(), [&](const Invoke& v) { return v.seq == seq; });
            if (it == invokes_.end()) continue;
            at = static_cast<size_t>(it - invokes_.begin());
        }
        Invoke& v = invokes_[at];
        // An earlier call in this same pass may have cancelled this one.
        if (v.cancelled) continue;
        Component* c = v.owner.get();
        const std::string& name = *v.name;
        if (!c || c->IsDestroying()) {
            v.cancelled = true;
            ++spent_;
            continue;
        }
        // The entry is settled before the call, which may grow invokes_ and leave v dangling. A
        // repeat counts from its due time, not from now: due at 1.0 with rate 0.5 and run at 2.2,
        // it is next due at 1.5 and so runs again in the next pass.
        if (v.rate > 0) {
            v.due += v.rate;
            next = std::min(next, v.due);
        } else {
            v.cancelled = true;
            ++spent_;
        }
        c->CallByName(name);
    }
    nextDue_ = std::min(nextDue_, next);
    // The spent calls are skipped in place until they are as many as the others.
    if (spent_ * 2 > invokes_.size()) DropSpent();
}

void Scheduler::DropSpent() {
    // Keeps the calls still to come, in order, and finds the earliest due time among them.
    spent_ = 0;
    double next = std::numeric_limits<double>::infinity();
    size_t kept = 0;
    for (size_t i = 0; i < invokes_.size(); ++i) {
        const Invoke& v = invokes_[i];
        // Calls whose owner is gone are dropped here too, though they were not counted in spent_.
        if (v.cancelled || !v.owner) continue;
        next = std::min(next, v.due);
        if (kept != i) invokes_[kept] = v;
        ++kept;
    }
    invokes_.erase(invokes_.begin() + static_cast<long>(kept), invokes_.end());
    nextDue_ = next;
}

// Takes over the coroutine frame and runs it to its first wait before returning. An empty routine
// gives 0; one that finishes straight away still gives its id.
RoutineId Scheduler::Start(Component* owner, Routine routine, std::string name) {
    Routine::Handle h = routine.Release();
    if (!h) return 0;
    RoutineId id = nextId_++;
    entries_.push_back({Ref<Component>(owner), owner, h, std::move(name), id});
    Advance(entries_.back());
    return id;
}

void Scheduler::Advance(Entry& e) {
    // Resuming may start routines and so grow entries_: work on the handle, then find the entry again.
    RoutineId id = e.id;
    Routine::Handle h = e.handle;
    const Component* owner = e.ownerKey;
    // While this is set, Compact neither destroys the frame nor erases the entry, so a routine can
    // stop itself.
    e.running = true;
    h.resume();
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
    if (it == entries_.end()) return;
    it->running = false;
    auto& promise = h.promise();
    if (promise.error) {
        try {
            std::rethrow_exception(promise.error);
        } catch (const std::exception& ex) {
            World::ReportError(it->owner.get() ? it->owner.get() : nullptr, "routine", ex.what());
        }
        (void)owner;
        it->stopped = true;
    }
    // The coroutine suspends at its end instead of freeing itself, which is why its promise can
    // still be read above and the frame has to be destroyed here.
    if (h.done()) it->stopped = true;
    if (it->stopped) {
        h.destroy();
        it->handle = {};
        needsCompact_ = true;
        return;
    }
    Park(*it);
}

void Scheduler::Park(Entry& e) {
    auto& p = e.handle.promise();
    const uint64_t frame = Time::frameCount();
    switch (p.wait) {
        case RoutineWait::Seconds:
            e.resumeAt = Time::time() + p.seconds;
            // At least one frame passes even for a zero wait. Waiting 0.1 s at time 2.0 in frame
            // 10 gives resumeAt 2.1 and resumeFrame 11, and both must be reached.
            e.resumeFrame = frame + 1;
            nextSecondsFrame_ = std::min(nextSecondsFrame_, e.resumeFrame);
            nextSecondsAt_ = std::min(nextSecondsAt_, e.resumeAt);
            break;
        case RoutineWait::Frame:
        case RoutineWait::None:
            e.resumeFrame = frame + 1;
            e.resumeAt = 0;
            nextFrameWake_ = std::min(nextFrameWake_, e.resumeFrame);
            break;
        case RoutineWait::EndOfFrame:
            // A wait begun during the end-of-frame pass is for the next frame: in frame 10 it
            // gives 11, while one begun earlier in that frame gives 10.
            e.resumeFrame = inEndOfFrame_ ? frame + 1 : frame;
            e.resumeAt = 0;
            endOfFrameWaiting_ = true;
            break;
    }
}

void Scheduler::Stop(RoutineId id) {
    for (auto& e : entries_)
        if (e.id == id) e.stopped = true;
    Compact();
}

void Scheduler::StopNamed(const Component* owner, const std::string& name) {
    for (auto& e : entries_)
        if (e.ownerKey == owner && e.name == name) e.stopped = true;
    Compact();
}

void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e.ownerKey == owner) e.stopped = true;
    Compact();
}

// An inactive owner ends its routines for good; they do not pick up again when it becomes active.
void Scheduler::StopInactiveOwners() {
    bool any = false;
    for (auto& e : entries_) {
        Component* c = e.owner.get();
        if (!c || !c->gameObject()->activeInHierarchy() || c->IsDestroying()) {
            e.stopped = true;
            any = true;
        }
    }
    if (any) Compact();
}

void Scheduler::Compact() {
    needsCompact_ = false;
    // A routine that stops itself (or is stopped while it runs) is destroyed once it has suspended.
    for (auto& e : entries_)
        if (e.stopped && !e.running && e.handle) {
            e.handle.destroy();
            e.handle = {};
        }
    // An entry stopped while running stays until Advance has destroyed its frame.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.handle && !e.running; }),
                   entries_.end());
}

// Resumes the routines whose frame or time has come, and rebuilds the earliest wake values from
// those that must wait on.
void Scheduler::ResumeWaiting() {
    const double now = Time::time();
    const uint64_t frame = Time::frameCount();
    // The walk finds the waits still to come again; the routines resumed below add theirs.
    nextFrameWake_ = nextSecondsFrame_ = UINT64_MAX;
    nextSecondsAt_ = std::numeric_limits<double>::infinity();
    std::vector<RoutineId> ready = std::move(readyScratch_);  // routines may nest: take the list
    ready.clear();
    for (auto& e : entries_) {
        if (e.stopped || !e.handle || e.running) continue;
        auto w = e.handle.promise().wait;
        if (w == RoutineWait::EndOfFrame) continue;
        const bool seconds = w == RoutineWait::Seconds;
        if (frame < e.resumeFrame || (seconds && now + kTimeEpsilon < e.resumeAt)) {
            if (seconds) {
                nextSecondsFrame_ = std::min(nextSecondsFrame_, e.resumeFrame);
                nextSecondsAt_ = std::min(nextSecondsAt_, e.resumeAt);
            } else {
                nextFrameWake_ = std::min(nextFrameWake_, e.resumeFrame);
            }
            continue;
        }
        ready.push_back(e.id);
    }
    for (RoutineId id : ready) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
        // A routine resumed earlier in this loop may have stopped this one.
        if (it == entries_.end() || it->stopped || !it->handle) continue;
        Component* c = it->owner.get();
        if (!c || c->IsDestroying() || !c->gameObject()->activeInHierarchy()) {
            it->stopped = true;
            needsCompact_ = true;
            continue;
        }
        Advance(*it);
    }
    readyScratch_ = std::move(ready);
    if (needsCompact_) Compact();
}

void Scheduler::ResumeAtEndOfFrame() {
    endOfFrameWaiting_ = false;  // found again below for those that wait on
    inEndOfFrame_ = true;
    const uint64_t frame = Time::frameCount();
    std::vector<RoutineId> ready;
    for (auto& e : entries_) {
        // The wait kind is checked because ResumeWaiting handles the other kinds.
        if (e.stopped || !e.handle || e.running || e.handle.promise().wait != RoutineWait::EndOfFrame) continue;
        if (frame >= e.resumeFrame)
            ready.push_back(e.id);
        else
            endOfFrameWaiting_ = true;
    }
    for (RoutineId id : ready) {
        auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& x) { return x.id == id; });
        if (it == entries_.end() || it->stopped || !it->handle) continue;
        Advance(*it);
    }
    inEndOfFrame_ = false;
    if (needsCompact_) Compact();
}

size_t Scheduler::RoutineCount() const {
    size_t n = 0;
    // Stopped entries may linger until Compact, so they are not counted.
    for (auto& e : entries_)
        if (!e.stopped && e.handle) ++n;
    return n;
}

}  // namespace platform
