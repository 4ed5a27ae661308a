// Slows down guessing of passwords. Failed logins are counted per key (an
// account's e-mail, a client address) within a window: past a few, each
// further failure is answered late, and past more the key is locked for a
// while, every login on it refused with the seconds to wait.
#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class LoginThrottle {
public:
    using Clock = std::chrono::steady_clock;

    struct Policy {
        int freeFailures;                      // answered at once
        std::chrono::milliseconds delayStep;   // added per failure beyond the free ones
        std::chrono::milliseconds maxDelay;
        int lockAfter;                         // failures that lock the key
        std::chrono::seconds lockFor;
        std::chrono::seconds window;           // failures older than this are forgotten
    };

    explicit LoginThrottle(Policy policy) : policy_(policy) {}

    // Seconds the key stays locked; 0 when a login may be tried.
    int LockedFor(const std::string& key, Clock::time_point now);
    // Records a failure; returns how long to hold its answer back.
    std::chrono::milliseconds Failed(const std::string& key, Clock::time_point now);
    void Succeeded(const std::string& key, Clock::time_point now);

private:
    struct Record {
        int failures = 0;
        Clock::time_point first;
        Clock::time_point lockedUntil;
    };

    Policy policy_;
    std::mutex mutex_;
    std::unordered_map<std::string, Record> records_;
};

}  // namespace server
