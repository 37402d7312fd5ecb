/*
 * Reads files whole and makes temporary folders, and turns a failure of either into an exception.
 */
#include "support/common/test_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Quenvarrith::Testing {

std::filesystem::path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream text;
    // An empty file sets the failbit of text, yet str() still gives an empty string.
    text << file.rdbuf();
    return text.str();
}

std::string ReadTestData(std::string_view path) {
    return ReadFile(ProgramFolder() / "test-data" / path);
}

std::string ReadResource(std::string_view path) {
    return ReadFile(ProgramFolder() / "resources" / path);
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp writes the real name over the X's, so it needs a string it may change.
    std::string pattern = std::filesystem::temp_directory_path() / "quenvarrith-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("Cannot make " + pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // Without the error code a failed removal would throw from a destructor and end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

} // namespace Quenvarrith::Testing
