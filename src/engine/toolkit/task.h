// A handle to work that an element has scheduled.
#pragma once

#include <memory>

namespace Quenvarrith {

struct TaskState;

/// Dropping the handle does not stop the task, and a handle whose task has ended does nothing.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<TaskState> state) : state(std::move(state)) {}

    void Pause() const;
    /// Goes on with the wait that was left.
    void Resume() const;
    void Cancel() const;
    /// Neither paused nor ended.
    bool IsRunning() const;

private:
    std::weak_ptr<TaskState> state;
};

} // namespace Quenvarrith
