// Slows down guessing of passwords. Failed logins are counted per key (an
// account with the client address it was tried from, a client address, an
// account from everywhere) within a window: past a few, each further failure
// is answered late, and past more the key may be locked for a while, every
// login on it refused with the seconds to wait. The counts live in the
// database, so that every server process on it sees the same ones.
#pragma once

#include <atomic>
#include <chrono>
#include <string>

#include "server/storage.h"

namespace server {

class LoginThrottle {
public:
    struct Policy {
        int freeFailures;                      // answered at once
        std::chrono::milliseconds delayStep;   // added per failure beyond the free ones
        std::chrono::milliseconds maxDelay;
        int lockAfter;                         // failures that lock the key; 0: never locked
        std::chrono::seconds lockFor;
        std::chrono::seconds window;           // failures older than this are forgotten
    };

    LoginThrottle(Storage& storage, Policy policy) : storage_(storage), policy_(policy) {}

    // Seconds the key stays locked; 0 when a login may be tried. Times are
    // microseconds since the Unix epoch.
    int LockedFor(const std::string& key, std::int64_t now);
    // Records a failure; returns how long to hold its answer back.
    std::chrono::milliseconds Failed(const std::string& key, std::int64_t now);
    // Earlier failures of the key count no more (a lock stays).
    void Succeeded(const std::string& key, std::int64_t now);

private:
    std::int64_t Micros(std::chrono::seconds duration) const;

    Storage& storage_;
    Policy policy_;
    std::atomic<unsigned> failuresSincePrune_{0};
};

}  // namespace server
