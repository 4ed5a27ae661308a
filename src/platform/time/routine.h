#pragma once
// Timed routines as C++20 coroutines. A routine runs synchronously up to its
// first wait when started, then is resumed by the scheduler:
//   co_await WaitForSeconds{0.1f};  resumes after Update of the first frame at
//                                   which the time has passed (never the same frame)
//   co_await NextFrame{};           resumes after the next frame's Update
//   co_await EndOfFrame{};          resumes after this frame has rendered
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

struct WaitForSeconds {
    float seconds;
};
struct NextFrame {};
struct EndOfFrame {};

enum class RoutineWait : uint8_t { None, Seconds, Frame, EndOfFrame };

class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        float seconds = 0;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        struct Awaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        Awaiter await_transform(WaitForSeconds w) {
            wait = RoutineWait::Seconds;
            seconds = w.seconds;
            return {};
        }
        Awaiter await_transform(NextFrame) {
            wait = RoutineWait::Frame;
            return {};
        }
        Awaiter await_transform(EndOfFrame) {
            wait = RoutineWait::EndOfFrame;
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

/// Identifies one started routine so that it can be stopped; 0 is none.
using RoutineId = uint64_t;

}  // namespace platform
