#include "platform/services/main_thread_queue.h"

#include <exception>
#include <string>

#include "platform/log/log.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard<std::mutex> lock(mutex_);
    queue_.push_back(std::move(work));
    posted_.store(true, std::memory_order_release);
}

size_t MainThreadQueue::RunPosted() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        batch.swap(queue_);
        posted_.store(false, std::memory_order_relaxed);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::Error(std::string("a service answer failed on the main thread: ") + e.what());
        }
    }
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return queue_.size();
}

}  // namespace platform
