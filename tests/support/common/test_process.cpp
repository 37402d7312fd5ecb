/*
 * Starts this same program again with a filter for one test, waits for it and returns its status
 * and output. The output goes through a file in a temporary folder, so the child can write as much
 * as it likes without blocking while nobody reads. AloneRun then judges the result from both the
 * status and the text.
 */
#include "support/common/test_process.h"

#include "support/common/test_files.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string_view>

extern char** environ;

namespace Quenvarrith::Testing {

bool AloneRun::Passed() const {
    // A name that matches no test would pass too.
    return WIFEXITED(Status) && WEXITSTATUS(Status) == 0 && Output.find("[  PASSED  ] 1 test.") != std::string::npos;
}

std::string AloneRun::Ending() const {
    const std::string how = WIFSIGNALED(Status) ? "signal " + std::to_string(WTERMSIG(Status))
                                                : "status " + std::to_string(WEXITSTATUS(Status));
    return "It ended with " + how + " after writing:\n" + Output;
}

AloneRun RunAlone(const std::string& test, const std::vector<std::pair<std::string, std::string>>& environment) {
    std::vector<std::string> variables;
    // A report asked of this run is not to be overwritten by the new one's.
    for (char** variable = environ; *variable; ++variable)
        if (!std::string_view(*variable).starts_with("GTEST_OUTPUT="))
            variables.emplace_back(*variable);
    for (const auto& [name, value] : environment)
        variables.push_back(name + "=" + value);
    // Pointers are taken once variables is complete, as a growing vector would move its strings
    // and leave them dangling.
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);

    std::string program = std::filesystem::read_symlink("/proc/self/exe");
    std::string filter = "--gtest_filter=" + test;
    char* argv[] = {program.data(), filter.data(), nullptr};

    const TemporaryFolder folder;
    const std::filesystem::path output = folder.Path() / "output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Comes after the open, so both streams share one file position and neither overwrites the
    // other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error comes back as the result, not through errno.
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("Could not start " + program);
    AloneRun run;
    run.Status = WaitForChild(child);
    // Read after the wait, when the child has written all it will, and before folder removes the
    // file.
    run.Output = ReadFile(output);
    return run;
}

int WaitForChild(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) == -1)
        if (errno != EINTR)
            throw std::runtime_error("Could not wait for process " + std::to_string(child));
    return status;
}

} // namespace Quenvarrith::Testing
