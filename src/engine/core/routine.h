// Work that spans frames, written as a coroutine: co_await Wait::Seconds(0.3f); co_await Strike(target);
#pragma once

#include "engine/core/coroutine.h"

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Quenvarrith {

struct RunningRoutine;

/// Does nothing until it is started on a `RoutineRunner` or awaited by another routine, which runs it at once and
/// goes on the moment it ends. Take parameters by value: the body outlives the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = Coroutines::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle ended) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* Running = nullptr;
        Handle Caller;
        std::exception_ptr Failure;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        Coroutines::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { Failure = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    ~Routine();

    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle caller) const noexcept;
    void await_resume() const;

private:
    friend struct RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// Refers to a started routine without keeping it alive.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// Ends it where it waits and destroys its locals. A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// What a routine can wait for. Every wait lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    static Wait Frame();
    /// Game time, which follows the time scale.
    static Wait Seconds(double seconds);
    static Wait RealSeconds(double seconds);
    static Wait Until(std::function<bool()> condition);
    /// Until a routine that was started separately has ended or been stopped.
    static Wait For(RoutineHandle routine);

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiting);
    void await_resume() const noexcept {}

private:
    friend struct RunningRoutine;

    Wait(std::function<bool()> isOver, double realDeadline) : isOver(std::move(isOver)), realDeadline(realDeadline) {}

    std::function<bool()> isOver;
    double realDeadline; ///< The frame loop may sleep until then.
};

/// Owns routines and stops them when it goes. Declare it after the members that they use.
class RoutineRunner {
public:
    RoutineRunner() = default;
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;
    ~RoutineRunner() { StopAll(); }

    /// Runs the routine up to its first wait before returning. An exception that escapes is logged and ends it.
    RoutineHandle Start(Routine routine);
    void StopAll();

private:
    std::vector<std::shared_ptr<RunningRoutine>> routines;
};

} // namespace Quenvarrith
