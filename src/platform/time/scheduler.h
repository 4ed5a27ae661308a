#pragma once
// The scheduler behind calls by name and timed routines.
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/time/frame_time.h"
#include "platform/time/routine.h"

namespace platform {

class Component;

class Scheduler {
public:
    ~Scheduler();
    /// Ends every routine and forgets every call (the world is going away).
    void Clear();

    // Calls by name. A rate of zero or less means "once".
    void AddInvoke(Component* owner, const std::string& name, float delay, float rate);
    void CancelInvoke(const Component* owner, const std::string* name);  // null name: all
    bool IsInvoking(const Component* owner, const std::string* name) const;
    /// Runs every call that is due; calls added while running wait for the next frame.
    void RunDueInvokes() {
        // Most frames have nothing due: nothing is due before the earliest due
        // time (infinite while there are no calls).
        if (Time::time() + kTimeEpsilon < nextDue_) return;
        RunDue();
    }

    // Routines.
    RoutineId Start(Component* owner, Routine routine, std::string name);
    void Stop(RoutineId id);
    void StopNamed(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);
    /// Stops the routines of every owner that is no longer active in the hierarchy.
    void StopInactiveOwners();
    void ResumeFrameRoutines() {
        // Without routines the bounds stand at their ends (or are put there by one empty walk).
        const uint64_t frame = Time::frameCount();
        // Most frames, while every routine waits for seconds still to come, have none to resume.
        if (frame < nextFrameWake_ && (frame < nextSecondsFrame_ || Time::time() + kTimeEpsilon < nextSecondsAt_)) {
            if (needsCompact_) Compact();
            return;
        }
        ResumeWaiting();
    }
    void ResumeEndOfFrameRoutines() {
        if (!endOfFrameWaiting_) {
            if (needsCompact_) Compact();
            return;
        }
        ResumeAtEndOfFrame();
    }
    size_t RoutineCount() const;

private:
    // Frame times are sums of float steps; allow for their rounding when a wait is due.
    static constexpr double kTimeEpsilon = 1e-5;
    void RunDue();
    /// Forgets the calls that have run for the last time or were cancelled.
    void DropSpent();
    void ResumeWaiting();
    void ResumeAtEndOfFrame();
    struct Invoke {
        Ref<Component> owner;
        const Component* ownerKey;
        const std::string* name;  // one of names_
        double due;
        float rate;
        uint64_t seq;
        bool cancelled = false;
    };
    struct Entry {
        Ref<Component> owner;
        const Component* ownerKey;
        Routine::Handle handle;
        std::string name;
        RoutineId id;
        double resumeAt = 0;
        uint64_t resumeFrame = 0;
        bool stopped = false;
        bool running = false;
    };
    void Advance(Entry& e);
    void Park(Entry& e);
    void Compact();

    std::vector<Invoke> invokes_;
    // The names calls were made by, each kept once: a call holds its name
    // without copying it, and running it copies nothing.
    std::unordered_set<std::string> names_;
    /// No call is due before this time (the earliest due time, or earlier).
    double nextDue_ = std::numeric_limits<double>::infinity();
    size_t spent_ = 0;  // the calls that have run for the last time or were cancelled
    std::vector<Entry> entries_;
    // No routine waiting for a frame resumes before frame nextFrameWake_, none
    // waiting for seconds before frame nextSecondsFrame_ and time
    // nextSecondsAt_ (bounds: the earliest waits, or earlier).
    uint64_t nextFrameWake_ = UINT64_MAX;
    uint64_t nextSecondsFrame_ = UINT64_MAX;
    double nextSecondsAt_ = std::numeric_limits<double>::infinity();
    bool endOfFrameWaiting_ = false;  // some routine may wait for the end of a frame
    bool needsCompact_ = false;       // some routine has ended or been stopped
    // Scratch lists reused every frame, so a frame allocates nothing.
    std::vector<size_t> dueScratch_;
    std::vector<uint64_t> seqScratch_;
    std::vector<RoutineId> readyScratch_;
    uint64_t nextSeq_ = 1;
    RoutineId nextId_ = 1;
    bool inEndOfFrame_ = false;
};

}  // namespace platform
