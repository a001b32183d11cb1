#pragma once

#include <coroutine>
#include <memory>
#include <utility>

#include "platform/scene/game_time.h"

/// A coroutine that waits in game time. It does nothing until a component starts it.
/// Take arguments by value, and never write one as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Ticks wait{};

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        [[noreturn]] void unhandled_exception() { throw; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// `co_await Wait(200ms)` resumes on the first later frame at or after the wait's end.
struct Wait : std::suspend_always {
    explicit Wait(Ticks span) : span(span) {}
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().wait = span; }

    Ticks span;
};

inline Wait NextFrame() {
    return Wait(FRAME);
}

/// Refers to a started routine or a delayed call. Dropping it stops nothing.
class Task {
public:
    struct State;

    Task() = default;
    explicit Task(std::weak_ptr<State> state) : state(std::move(state)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<State> state;
};
