#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <utility>

#include "platform/core/FunctionRef.h"

namespace Platform {

class Component;

/// What a suspended routine waits for. Made by Seconds, NextFrame and the others below.
struct Wait {
    enum class For { GameTime, RealTime, Step, EndOfFrame, Condition };

    For Kind = For::GameTime;
    float Seconds = 0;
    std::optional<FunctionRef<bool()>> Condition;
};

/// Work that is spread over time: a method that returns Routine and uses `co_await`. Component::Run starts it, and
/// one routine may await another. Take parameters by value, since the caller's variables are gone after a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        /// The routine that Run started, which holds the state of all that it awaits.
        promise_type* Outermost = this;
        std::coroutine_handle<> Caller = std::noop_coroutine();
        std::coroutine_handle<> Innermost;
        Wait Waiting;
        std::exception_ptr Failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().Caller; }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        // Frames are recycled, so that starting a routine does not allocate once the game is warm.
        static void* operator new(size_t size);
        static void operator delete(void* memory, size_t size);
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        frame.promise().Outermost = caller.promise().Outermost;
        frame.promise().Caller = caller;
        return frame;
    }
    void await_resume() const {
        if (frame.promise().Failure) std::rethrow_exception(frame.promise().Failure);
    }

private:
    friend class Routines;

    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

/// Names one run of a routine. The default names none.
enum class RoutineId : std::uint64_t { None };

class [[nodiscard]] Awaitable {
public:
    explicit Awaitable(Wait wait) : wait(wait) {}

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame frame) const {
        frame.promise().Outermost->Waiting = wait;
        frame.promise().Outermost->Innermost = frame;
    }
    void await_resume() const {}

private:
    Wait wait;
};

/// Game time; at least until the next frame.
inline Awaitable Seconds(float seconds) {
    return Awaitable({Wait::For::GameTime, seconds});
}

/// Goes on while the game is paused; at least until the next frame.
inline Awaitable RealSeconds(float seconds) {
    return Awaitable({Wait::For::RealTime, seconds});
}

inline Awaitable NextFrame() {
    return RealSeconds(0);
}

/// Until the next simulation and its callbacks are over.
inline Awaitable NextStep() {
    return Awaitable({Wait::For::Step});
}

/// Until the frame is drawn.
inline Awaitable EndOfFrame() {
    return Awaitable({Wait::For::EndOfFrame});
}

/// Tests the condition now, and then once a frame until it holds.
template <class Condition>
Routine Until(Condition condition) {
    const Awaitable held({Wait::For::Condition, 0, FunctionRef<bool()>(condition)});
    if (!condition()) co_await held;
}

}  // namespace Platform
