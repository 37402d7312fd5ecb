// Finds the fixtures and the shipped resources from any working folder, and lends out temporary folders.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Quenvarrith::Testing {

/// The build folder, which holds the programs.
std::filesystem::path ProgramFolder();

/// The whole file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);
/// A file under tests/data/.
std::string ReadTestData(std::string_view path);
/// A file under resources/.
std::string ReadResource(std::string_view path);

/// A new, empty folder that is removed with its owner.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace Quenvarrith::Testing
