/*
 * Starts 64 jobs and one that throws, then collects the outcomes through their futures.
 */
#include "engine/core/jobs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace Quenvarrith {
namespace {

TEST(Jobs, RunOffTheCallingThreadAndHandBackResultsAndErrors) {
    // Without worker threads the comparison of thread ids below could not hold, so the test stops
    // here.
    ASSERT_TRUE(Jobs::Threaded());
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<std::future<std::pair<int, bool>>> results;
    for (int i = 0; i < 64; ++i)
        results.push_back(Jobs::Start([i, caller] { return std::pair(i * i, std::this_thread::get_id() != caller); }));
    std::future<int> failing = Jobs::Start([]() -> int { throw std::runtime_error("damaged"); });

    for (int i = 0; i < 64; ++i) {
        const auto [square, elsewhere] = results[i].get();
        EXPECT_EQ(square, i * i);
        EXPECT_TRUE(elsewhere) << i;
    }
    // The exception is kept in the future and thrown again by get, on the calling thread.
    EXPECT_THROW(failing.get(), std::runtime_error);
}

} // namespace
} // namespace Quenvarrith
