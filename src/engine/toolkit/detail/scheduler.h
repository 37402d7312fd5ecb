// Runs the elements' tasks on real time.
#pragma once

#include <functional>
#include <optional>

#include "engine/toolkit/task.h"

namespace Quenvarrith {

class Panel;
struct ElementState;

namespace Scheduler {

/// Times are in seconds; without a period the task runs once.
Task Add(ElementState& owner, double delay, std::optional<double> period, std::function<void()> action);
/// Starts or suspends the element's tasks, after it was attached or detached.
void FollowAttachment(ElementState& owner);
/// Runs what is due, the earliest first. Tasks that are added meanwhile wait for the next pass.
void RunDue(const Panel& panel);
/// Infinite when nothing waits.
double SecondsUntilDue(const Panel& panel);

} // namespace Scheduler
} // namespace Quenvarrith
