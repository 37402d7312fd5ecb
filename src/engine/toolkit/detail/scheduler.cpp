#include "engine/toolkit/detail/scheduler.h"

#include "engine/core/time.h"
#include "engine/toolkit/detail/element_state.h"

namespace Quenvarrith {

struct TaskState {
    ElementState* Owner = nullptr;
    std::function<void()> Action;
    std::optional<double> Period;
    /// What is left of the wait, while the clock is not running for this task.
    double Wait = 0;
    /// Set while it is.
    std::optional<double> Due;
    bool Paused = false;
    bool Ended = false;
    bool Listed = false;
};

namespace {

using TaskPtr = std::shared_ptr<TaskState>;

/// Frames add up their lengths in floating point, and must not miss a task by a rounding error.
constexpr double Tolerance = 1e-6;

std::vector<std::weak_ptr<TaskState>>& Waiting() {
    static auto& tasks = *new std::vector<std::weak_ptr<TaskState>>; // A static panel may outlast a plain static.
    return tasks;
}

/// Starts or stops the task's clock to suit its state.
void Settle(const TaskPtr& task) {
    const bool runs = task->Owner->Host && !task->Paused && !task->Ended;
    if (runs && !task->Due) {
        task->Due = Time::Real() + task->Wait;
        if (!std::exchange(task->Listed, true))
            Waiting().push_back(task);
    } else if (!runs && task->Due) {
        task->Wait = std::max(0.0, *task->Due - Time::Real());
        task->Due.reset();
    }
}

void SetFlag(const std::weak_ptr<TaskState>& handle, bool TaskState::*flag, bool on) {
    if (const TaskPtr task = handle.lock()) {
        (*task).*flag = on;
        Settle(task);
    }
}

bool IsDue(const TaskState& task, const Panel& panel) {
    return task.Due && *task.Due <= Time::Real() + Tolerance && task.Owner->Host == &panel;
}

void Run(const TaskPtr& task) {
    if (task->Period) {
        // Keeps the beat, but never makes up for runs that a long frame has missed.
        const double next = *task->Due + *task->Period;
        task->Due = next > Time::Real() ? next : Time::Real() + *task->Period;
    } else {
        Task(task).Cancel();
        std::erase(task->Owner->Tasks, task);
    }
    task->Action();
}

} // namespace

void Task::Pause() const {
    SetFlag(state, &TaskState::Paused, true);
}

void Task::Resume() const {
    SetFlag(state, &TaskState::Paused, false);
}

void Task::Cancel() const {
    SetFlag(state, &TaskState::Ended, true);
}

bool Task::IsRunning() const {
    const TaskPtr task = state.lock();
    return task && !task->Paused && !task->Ended;
}

Task Scheduler::Add(ElementState& owner, double delay, std::optional<double> period, std::function<void()> action) {
    std::erase_if(owner.Tasks, [](const TaskPtr& task) { return task->Ended; });
    owner.Tasks.push_back(std::make_shared<TaskState>(TaskState{&owner, std::move(action), period, delay}));
    Settle(owner.Tasks.back());
    return Task(owner.Tasks.back());
}

void Scheduler::FollowAttachment(ElementState& owner) {
    for (const TaskPtr& task : owner.Tasks)
        Settle(task);
}

void Scheduler::RunDue(const Panel& panel) {
    std::vector<TaskPtr> due;
    std::erase_if(Waiting(), [&](const auto& held) {
        const TaskPtr task = held.lock();
        if (!task)
            return true;
        if (IsDue(*task, panel))
            due.push_back(task);
        task->Listed = task->Due.has_value();
        return !task->Listed;
    });
    std::stable_sort(due.begin(), due.end(), [](const TaskPtr& a, const TaskPtr& b) { return *a->Due < *b->Due; });
    for (const TaskPtr& task : due)
        if (IsDue(*task, panel)) // An earlier one may have paused or detached it.
            Run(task);
}

double Scheduler::SecondsUntilDue(const Panel& panel) {
    double earliest = INFINITY;
    for (const auto& held : Waiting())
        if (const TaskPtr task = held.lock(); task && task->Due && task->Owner->Host == &panel)
            earliest = std::min(earliest, *task->Due);
    return earliest - Time::Real();
}

} // namespace Quenvarrith
