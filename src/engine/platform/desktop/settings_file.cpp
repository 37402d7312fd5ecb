// The settings store as a file that only its owner can read, and that a crash never leaves half written.
#include "engine/core/files.h"
#include "engine/platform/backend.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace Quenvarrith::Backend {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view StoreName = "settings.json";
/// A write goes to "settings.json.XXXXXX.tmp", where mkostemps fills in the six characters.
constexpr std::string_view TemporaryMiddle = ".XXXXXX";
constexpr std::string_view TemporaryEnding = ".tmp";

void Check(bool succeeded, const fs::path& path) {
    if (!succeeded)
        throw std::system_error(errno, std::generic_category(), path.string());
}

class Descriptor {
public:
    Descriptor(int number, const fs::path& path) : number(number) { Check(number >= 0, path); }
    Descriptor(Descriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (number >= 0)
            close(number);
    }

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
    return DataHome() / "quenvarrith" / StoreName;
}

bool IsTemporaryName(std::string_view name) {
    const std::string prefix = std::string(StoreName) + ".";
    const std::size_t filled = TemporaryMiddle.size() - 1;
    if (name.size() != prefix.size() + filled + TemporaryEnding.size() || !name.starts_with(prefix) ||
        !name.ends_with(TemporaryEnding))
        return false;
    const std::string_view letters = name.substr(prefix.size(), filled);
    return std::all_of(letters.begin(), letters.end(), [](unsigned char letter) { return std::isalnum(letter); });
}

/// Whether the path still names the open file, which a rename or a removal by another copy would change.
bool IsNamedBy(int descriptor, const fs::path& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 && S_ISREG(named.st_mode) &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

/// A copy of the game holds the lock on its temporary file until the rename; one that was killed has let go.
void RemoveIfAbandoned(const fs::path& path) {
    const int number = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (number < 0)
        return;
    const Descriptor file(number, path);
    if (flock(file, LOCK_EX | LOCK_NB) == 0 && IsNamedBy(file, path))
        unlink(path.c_str());
}

void RemoveAbandonedWrites(const fs::path& folder) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (IsTemporaryName(entry.path().filename().string()))
            RemoveIfAbandoned(entry.path());
}

/// A name of its own, so that two running copies of the game never write into one file, locked so that neither
/// takes the other's for abandoned. Another copy may remove it before it is locked, and then it is made again.
Descriptor LockedTemporary(const fs::path& file, std::string& temporary) {
    for (;;) {
        temporary = file.string() + std::string(TemporaryMiddle) + std::string(TemporaryEnding);
        Descriptor descriptor(mkostemps(temporary.data(), static_cast<int>(TemporaryEnding.size()), O_CLOEXEC),
                              temporary);
        if (flock(descriptor, LOCK_EX) != 0) {
            const int failure = errno;
            unlink(temporary.c_str());
            throw std::system_error(failure, std::generic_category(), temporary);
        }
        if (IsNamedBy(descriptor, temporary))
            return descriptor;
    }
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
    RemoveAbandonedWrites(file.parent_path());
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

    std::string temporary;
    const Descriptor descriptor = LockedTemporary(file, temporary);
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
