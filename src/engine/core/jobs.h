// Work handed to worker threads, such as decoding pictures. A job touches nothing but what it was given: no GL, no
// game state. Its result is collected on the main thread through the future.
#pragma once

#include <functional>
#include <future>
#include <memory>
#include <utility>

namespace Quenvarrith::Jobs {

/// False in a web page built without threads, where a job runs at once, inside `Start`.
bool Threaded();
void Queue(std::function<void()> job);

/// Runs `work` on a worker and gives its result when asked. Jobs start in the order they were handed in.
template <class Work>
auto Start(Work work) -> std::future<decltype(work())> {
    auto task = std::make_shared<std::packaged_task<decltype(work())()>>(std::move(work));
    auto result = task->get_future();
    Queue([task] { (*task)(); });
    return result;
}

} // namespace Quenvarrith::Jobs
