#include "support/common/test_process.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

namespace Quenvarrith::Testing {
namespace {

constexpr int ChildsStatus = 7;

TEST(TestProcess, AWaitThatSignalsCutShortGoesOnUntilTheChildEnds) {
    // A handler without SA_RESTART, as a test's own may be, makes a blocking call give up with EINTR.
    struct sigaction heard {};
    heard.sa_handler = [](int) {};
    struct sigaction before {};
    sigaction(SIGUSR1, &heard, &before);

    int line[2];
    ASSERT_EQ(pipe(line), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Ends once the parent's end of the line closes.
        close(line[1]);
        char nothing = 0;
        [[maybe_unused]] const ssize_t got = read(line[0], &nothing, 1);
        _exit(ChildsStatus);
    }
    close(line[0]);
    const pthread_t waiting = pthread_self();
    std::thread interrupting([&] {
        for (int sent = 0; sent < 20; ++sent) {
            pthread_kill(waiting, SIGUSR1);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        close(line[1]);
    });
    const int status = WaitForChild(child);
    interrupting.join();
    sigaction(SIGUSR1, &before, nullptr);

    const int ended = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    EXPECT_EQ(ended, ChildsStatus) << "The child's own status, once it has ended.";
}

} // namespace
} // namespace Quenvarrith::Testing
