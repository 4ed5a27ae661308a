#pragma once
// MainThreadQueue: how work finished on another thread (a backend answer, an
// ad notification) reaches the game. Any thread may Post; the world drains the
// queue once per frame on its own thread, right after input, so every callback
// runs on the main thread between frames' game code, never concurrently with it.
// Workers hold the queue by shared_ptr: posting after the world has gone is
// harmless (nothing drains it any more).
#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    /// Runs everything posted before the call, in posting order. Work posted
    /// while draining waits for the next drain. Returns how many ran.
    size_t Drain() {
        // A frame with nothing posted drains without taking the lock.
        if (!posted_.load(std::memory_order_acquire)) return 0;
        return RunPosted();
    }
    size_t pending() const;

private:
    size_t RunPosted();
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    // Set by Post, cleared when the queue is taken.
    std::atomic<bool> posted_{false};
};

}  // namespace platform
