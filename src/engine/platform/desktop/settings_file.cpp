// The settings store as a file that only its owner can read, and that a crash never leaves half written.
#include "engine/platform/backend.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <utility>

namespace Quenvarrith::Backend {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view StoreName = "settings.json";
/// A write goes to "settings.json.XXXXXX.tmp", where mkostemps fills in the six characters.
constexpr std::string_view TemporaryMiddle = ".XXXXXX";
constexpr std::string_view TemporaryEnding = ".tmp";
/// Far beyond any save, so that a file that never ends, such as a link to /dev/zero, is refused rather than read.
constexpr std::size_t MaxStoreSize = std::size_t(256) << 20;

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

void MakeFolder(const fs::path& folder) {
    fs::create_directories(folder);
    fs::permissions(folder, fs::perms::owner_all);
}

/// The store's folder while this process holds it. The lock belongs to the open folder, so the system lets go of it
/// when the process ends however it ends, and no lock file is left behind.
struct HeldFolder {
    fs::path Path;
    Descriptor Folder;
};
std::optional<HeldFolder> held;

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

[[noreturn]] void RefuseAsTooLarge(const fs::path& path) {
    throw std::runtime_error(path.string() + " is larger than " + std::to_string(MaxStoreSize >> 20) + " MB");
}

std::string ReadAtMost(const Descriptor& file, std::size_t expected, const fs::path& path) {
    std::string text;
    text.reserve(std::min(expected, MaxStoreSize));
    std::array<char, 64 * 1024> block;
    for (;;) {
        const ssize_t count = read(file, block.data(), block.size());
        if (count < 0 && errno == EINTR)
            continue;
        Check(count >= 0, path);
        if (count == 0)
            return text;
        if (text.size() + static_cast<std::size_t>(count) > MaxStoreSize)
            RefuseAsTooLarge(path);
        text.append(block.data(), static_cast<std::size_t>(count));
    }
}

} // namespace

bool HoldSettings() {
    const fs::path folder = SettingsFile().parent_path();
    // Held once by a process, whose second lock on the folder would be refused as another copy's is.
    if (held && held->Path == folder)
        return true;
    held.reset();
    MakeFolder(folder);
    Descriptor descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), folder);
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        Check(errno == EWOULDBLOCK, folder);
        return false;
    }
    held.emplace(HeldFolder{folder, std::move(descriptor)});
    return true;
}

void LetGoOfSettings() {
    held.reset();
}

std::optional<std::string> ReadSettings() {
    const fs::path file = SettingsFile();
    RemoveAbandonedWrites(file.parent_path());
    // Without blocking, so that a pipe under the store's name is refused rather than waited on for ever.
    const int number = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (number < 0 && errno == ENOENT)
        return std::nullopt;
    const Descriptor descriptor(number, file);
    struct stat status {};
    Check(fstat(descriptor, &status) == 0, file);
    if (!S_ISREG(status.st_mode))
        throw std::runtime_error(file.string() + " is not a regular file");
    if (static_cast<std::uintmax_t>(status.st_size) > MaxStoreSize)
        RefuseAsTooLarge(file);
    return ReadAtMost(descriptor, static_cast<std::size_t>(status.st_size), file);
}

void WriteSettings(const std::string& text) {
    const fs::path file = SettingsFile();
    const fs::path folder = file.parent_path();
    MakeFolder(folder);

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
    // The name itself is moved, so that a link is kept as a link and a pipe or a device is never opened.
    if (!fs::exists(fs::symlink_status(file)))
        return;
    // Never over a copy kept before, even one that another process puts there meanwhile.
    fs::path aside = file.string() + ".unreadable";
    for (int copy = 2; renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0; ++copy) {
        Check(errno == EEXIST, aside);
        aside.replace_extension("unreadable-" + std::to_string(copy));
    }
}

} // namespace Quenvarrith::Backend
