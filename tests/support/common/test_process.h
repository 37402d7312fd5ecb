// Runs one test of this program in a new process, as a new start of the game would find it.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

namespace Quenvarrith::Testing {

struct AloneRun {
    /// As waitpid tells it.
    int Status = 0;
    /// What the process wrote.
    std::string Output;

    bool Passed() const;
    /// How it ended, for a failure's message.
    std::string Ending() const;
};

/// A new process holds no copy of this one's threads, such as the sound mixer's, which a fork would leave holding
/// their locks. `environment` joins this process's, and tells the test what to do there.
AloneRun RunAlone(const std::string& test, const std::vector<std::pair<std::string, std::string>>& environment = {});

/// Waits for the child to end, however often a signal cuts the wait short, and gives its status as waitpid tells it.
int WaitForChild(pid_t child);

} // namespace Quenvarrith::Testing
