// Routines: code that runs across frames, written as C++ coroutines and owned by a component.
//
//   Routine Blink() { for (;;) { Toggle(); co_await WaitForSeconds(0.5f); } }
//   StartRoutine(Blink());
//
// A routine runs at once up to its first co_await, resumes in the frame's routine phase (or at the
// end of the frame), and is stopped when its owner is disabled or destroyed.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, Seconds, RealSeconds, NextFrame, EndOfFrame };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    // Scaled or real time at which a timed wait is over.
    double until = 0;
    // Frame in which the wait began; a next-frame wait resumes in a later frame.
    long frame = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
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
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Hands the coroutine over to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes once this many seconds of scaled game time have passed.
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::Seconds, seconds}; }
// Resumes once this many seconds of real time have passed, whatever the time scale.
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::RealSeconds, seconds}; }
// Resumes in the next frame's routine phase.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
// Resumes after this frame has been laid out and drawn.
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }

// Identifies a started routine, for StopRoutine.
struct RoutineId {
    unsigned long value = 0;
    explicit operator bool() const { return value != 0; }
};

}  // namespace engine
