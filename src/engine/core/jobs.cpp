/*
 * Runs jobs in the background, or at once where there are no threads. `Queue` adds a job to one
 * list guarded by a mutex, a sleeping worker wakes and takes the oldest, and `Start` passes the
 * result back through a future. The workers start with the first job and are joined at exit.
 */
#include "engine/core/jobs.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

// A web page has threads only when it is built for them.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define QUENVARRITH_NO_THREADS
#endif

namespace Quenvarrith::Jobs {

#ifdef QUENVARRITH_NO_THREADS

bool Threaded() {
    return false;
}

void Queue(std::function<void()> job) {
    job();
}

#else

namespace {

/// The main thread draws, and llvmpipe draws with threads of its own: a few workers are enough.
constexpr unsigned MostWorkers = 4;

class Workers {
public:
    Workers() {
        // Leaves a core to the main thread: 8 cores clamp to 5 and give 4 workers; 1 core, or 0
        // when the count is unknown, clamps to 2 and gives 1.
        const unsigned count = std::clamp(std::thread::hardware_concurrency(), 2u, MostWorkers + 1) - 1;
        for (unsigned i = 0; i < count; ++i)
            threads.emplace_back([this] { Work(); });
    }

    ~Workers() {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
            waiting.clear(); // At exit nobody collects them.
        }
        wake.notify_all();
        for (std::thread& thread : threads)
            thread.join();
    }

    void Add(std::function<void()> job) {
        {
            const std::lock_guard lock(mutex);
            waiting.push_back(std::move(job));
        }
        wake.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex);
                // Tested under the lock, so a job or a stop that came before the wait is not slept
                // through.
                wake.wait(lock, [this] { return stopping || !waiting.empty(); });
                if (stopping)
                    return;
                job = std::move(waiting.front());
                waiting.pop_front();
            }
            // Runs unlocked, so that other workers can take jobs meanwhile and the job itself may
            // queue more.
            job();
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> waiting;
    bool stopping = false;
    std::vector<std::thread> threads;
};

} // namespace

bool Threaded() {
    return true;
}

void Queue(std::function<void()> job) {
    static Workers workers;
    workers.Add(std::move(job));
}

#endif

} // namespace Quenvarrith::Jobs
