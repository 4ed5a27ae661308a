#pragma once
// The scheduler behind calls by name and timed routines.
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/scene/ref.h"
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
    void RunDueInvokes();

    // Routines.
    RoutineId Start(Component* owner, Routine routine, std::string name);
    void Stop(RoutineId id);
    void StopNamed(const Component* owner, const std::string& name);
    void StopAll(const Component* owner);
    /// Stops the routines of every owner that is no longer active in the hierarchy.
    void StopInactiveOwners();
    void ResumeFrameRoutines();
    void ResumeEndOfFrameRoutines();
    size_t RoutineCount() const;
    bool HasInvokes() const { return !invokes_.empty(); }

private:
    struct Invoke {
        Ref<Component> owner;
        const Component* ownerKey;
        std::string name;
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
    /// No call is due before this time (the earliest due time, or earlier).
    double nextDue_ = std::numeric_limits<double>::infinity();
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
