// The settings store as a file that only its owner can read, and that a crash never leaves half written.
#include "engine/core/files.h"
#include "engine/platform/backend.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Quenvarrith::Backend {
namespace {

namespace fs = std::filesystem;

void Check(bool succeeded, const fs::path& path) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), path.string());
}

class Descriptor {
public:
    Descriptor(int number, const fs::path& path) : number(number) { Check(number >= 0, path); }
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { close(number); }

    operator int() const { return number; }

private:
    int number;
};

fs::path DataHome() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return data;
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local/share";
    if (const passwd* user = getpwuid(getuid()))
        return fs::path(user->pw_dir) / ".local/share";
    throw std::runtime_error("there is no home folder");
}

fs::path SettingsFile() {
    return DataHome() / "quenvarrith" / "settings.json";
}

void WriteAndSync(const Descriptor& file, std::string_view text, const fs::path& path) {
    while (!text.empty()) {
        const ssize_t written = write(file, text.data(), text.size());
        Check(written >= 0 || errno == EINTR, path);
        text.remove_prefix(static_cast<std::size_t>(std::max<ssize_t>(written, 0)));
    }
    Check(fsync(file) == 0, path);
}

} // namespace

std::optional<std::string> ReadSettings() {
    const fs::path file = SettingsFile();
    if (!fs::exists(file))
        return std::nullopt;
    std::optional<std::string> text = Files::Read(file);
    Check(text.has_value(), file);
    return text;
}

void WriteSettings(const std::string& text) {
    const fs::path file = SettingsFile();
    const fs::path folder = file.parent_path();
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);

    // A name of its own, so that two running copies of the game never write into one file.
    std::string temporary = file.string() + ".XXXXXX";
    const Descriptor descriptor(mkostemp(temporary.data(), O_CLOEXEC), temporary);
    try {
        WriteAndSync(descriptor, text, temporary);
        fs::rename(temporary, file);
    } catch (const std::system_error&) {
        unlink(temporary.c_str());
        throw;
    }
    // The rename itself survives a power cut only once the folder is synced.
    fsync(Descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder));
}

void SetSettingsAside() {
    const fs::path file = SettingsFile();
    if (!fs::exists(file))
        return;
    fs::path aside = file.string() + ".unreadable";
    for (int copy = 2; fs::exists(aside); ++copy)
        aside.replace_extension("unreadable-" + std::to_string(copy));
    fs::rename(file, aside);
}

} // namespace Quenvarrith::Backend
