#include "engine/core/routine.h"

#include "engine/core/frame_loop.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

#include <optional>
#include <string>

namespace Quenvarrith {

/// A started routine with the chain of routines that it awaits, of which only the innermost waits for anything.
struct RunningRoutine {
    std::optional<Routine> Outermost;
    Routine::Handle Innermost;
    Routine::Handle Next;          ///< The routine to run once the one that runs has suspended.
    const Wait* Waiting = nullptr; ///< Lives in the frame of the innermost routine.
    long long WaitingSince = 0;
    bool Executing = false;
    bool Stopped = false;
    Subscription Stepping;

    explicit RunningRoutine(Routine routine) : Outermost(std::move(routine)), Innermost(Outermost->handle) {
        Innermost.promise().Running = this;
    }

    void Step() {
        if (Time::Frame() > WaitingSince && Waiting->isOver())
            Resume();
        else if (!Stopped)
            AskForFrame();
    }

    void Resume() {
        Executing = true;
        // Control passes between routines through this loop rather than by returning a handle from await_suspend,
        // which would need tail calls that WebAssembly may lack.
        Next = Innermost;
        while (Routine::Handle routine = std::exchange(Next, nullptr))
            routine.resume();
        Executing = false;
        if (Outermost->handle.done()) {
            ReportFailure();
            Stopped = true;
        }
        if (Stopped)
            Stop();
        else
            AskForFrame();
    }

    void Stop() {
        Stopped = true;
        Stepping.Reset();
        if (Executing)
            return;
        // Moved out first, since the destructors of its locals may come back here.
        const std::optional<Routine> ending = std::move(Outermost);
    }

    void AskForFrame() const { FrameLoop::WakeIn(Waiting->realDeadline - Time::Real()); }

    void ReportFailure() const {
        try {
            Outermost->await_resume();
        } catch (const std::exception& error) {
            Log::Error(std::string("A routine failed: ") + error.what());
        }
    }
};

Routine::~Routine() {
    if (handle)
        handle.destroy();
}

void Routine::await_suspend(Handle caller) const noexcept {
    promise_type& promise = handle.promise();
    promise.Caller = caller;
    promise.Running = caller.promise().Running;
    if (!promise.Running->Stopped)
        promise.Running->Next = handle;
}

void Routine::await_resume() const {
    if (handle.promise().Failure)
        std::rethrow_exception(handle.promise().Failure);
}

void Routine::ReturnToCaller::await_suspend(Handle ended) const noexcept {
    const promise_type& promise = ended.promise();
    // A stopped routine's owner may be gone already, so its callers must not go on.
    if (promise.Caller && !promise.Running->Stopped)
        promise.Running->Next = promise.Caller;
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->Stopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock())
        running->Stop();
}

Wait Wait::Frame() {
    return Until([] { return true; });
}

Wait Wait::Seconds(double seconds) {
    return Until([end = Time::Now() + seconds] { return Time::Now() >= end; });
}

Wait Wait::RealSeconds(double seconds) {
    const double end = Time::Real() + seconds;
    return Wait([end] { return Time::Real() >= end; }, end);
}

Wait Wait::Until(std::function<bool()> condition) {
    return Wait(std::move(condition), Time::Real());
}

Wait Wait::For(RoutineHandle routine) {
    return Until([routine] { return !routine.IsRunning(); });
}

void Wait::await_suspend(Routine::Handle waiting) {
    RunningRoutine& running = *waiting.promise().Running;
    running.Innermost = waiting;
    running.Waiting = this;
    running.WaitingSince = Time::Frame();
}

RoutineHandle RoutineRunner::Start(Routine routine) {
    std::erase_if(routines, [](const auto& old) { return old->Stopped; });
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine)));
    const std::weak_ptr<RunningRoutine> weak = running;
    // The lock keeps the routine whole if it destroys its own runner.
    running->Stepping = FrameLoop::On(FrameLoop::Phase::Routines, [weak] { weak.lock()->Step(); });
    running->Resume();
    return RoutineHandle(weak);
}

void RoutineRunner::StopAll() {
    for (const auto& running : std::exchange(routines, {}))
        running->Stop();
}

} // namespace Quenvarrith
