/*
 * Turns resource paths into places on disk by trying each searched folder in turn, and answers for
 * files that a courier is still bringing. Nearly every query goes through `Locate`, which refuses
 * paths that lead outside, takes the first folder that has or expects the file, and emits `Found`.
 * The courier is asked about places, folder included, while callers and signals use paths without
 * the folder. The signals let caches forget entries when files arrive or folders change.
 */
#include "engine/core/resources.h"

#include "engine/core/files.h"

#include <filesystem>
#include <set>

namespace Quenvarrith::Resources {
namespace {

namespace fs = std::filesystem;

std::vector<std::string>& SearchedFolders() {
    static std::vector<std::string> folders = [] {
        std::error_code unknown; // In a web page there is no program file, and the working folder serves.
        // On failure the path is empty, which leaves plain "resources" and "generated", relative
        // to the working folder.
        const fs::path beside = fs::read_symlink("/proc/self/exe", unknown).parent_path();
        return std::vector<std::string>{beside / "resources", beside / "generated"};
    }();
    return folders;
}

Courier& TheCourier() {
    static Courier courier;
    return courier;
}

bool IsComing(const std::string& file) {
    return TheCourier().Coming && TheCourier().Coming(file);
}

bool StaysInside(std::string_view path) {
    // Joining an absolute path to a folder would replace the folder, and a null character would
    // cut the name short in a system call.
    if (path.starts_with('/') || path.find('\0') != path.npos || path.find('\\') != path.npos)
        return false;
    // Compared step by step, so "a..b" is allowed and "Art/../x" is not.
    for (const fs::path& step : fs::path(path))
        if (step == "..")
            return false;
    return true;
}

std::optional<std::string> Locate(std::string_view path) {
    if (!StaysInside(path))
        return std::nullopt;
    for (const std::string& folder : SearchedFolders()) {
        const fs::path file = fs::path(folder) / path;
        // A file on its way in an earlier folder wins over one that is present in a later folder.
        if (std::error_code missing; fs::is_regular_file(file, missing) || IsComing(file)) {
            Found().Emit(path);
            return file;
        }
    }
    return std::nullopt;
}

bool AnyComingThat(const std::vector<std::string>& paths, const std::function<bool(std::string_view)>& ask) {
    if (!ask)
        return false;
    for (const std::string& path : paths)
        if (const std::optional<std::string> file = Locate(path); file && IsComing(*file) && ask(*file))
            return true;
    return false;
}

} // namespace

void SetFolders(std::vector<std::string> folders) {
    SearchedFolders() = std::move(folders);
    // Comes after the change, so that whatever is loaded again comes from the new folders. Caches
    // also forget what was missing; resources still held elsewhere stay.
    UnloadUnused();
}

const std::vector<std::string>& Folders() {
    return SearchedFolders();
}

void SetCourier(Courier courier) {
    TheCourier() = std::move(courier);
}

void Arrive(std::string_view path) {
    // Listeners may read the file at once, and `Read` gives nothing while the courier's `Coming`
    // still claims it, so that must have turned false before this call.
    Arrived().Emit(path);
}

Signal<std::string_view>& Arrived() {
    static Signal<std::string_view> signal;
    return signal;
}

bool Coming(std::string_view path) {
    const std::optional<std::string> file = Locate(path);
    return file && IsComing(*file);
}

// Only a file on its way makes this false: a missing one does not, and an empty list gives true.
bool Here(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        if (const std::optional<std::string> file = Locate(path); file && IsComing(*file))
            return false;
    return true;
}

void Hurry(const std::vector<std::string>& paths) {
    const Courier& courier = TheCourier();
    if (!courier.Hurry)
        return;
    for (const std::string& path : paths)
        if (const std::optional<std::string> file = Locate(path); file && IsComing(*file))
            courier.Hurry(*file);
}

bool Stalled(const std::vector<std::string>& paths) {
    return AnyComingThat(paths, TheCourier().Stalled);
}

bool Gone(const std::vector<std::string>& paths) {
    return AnyComingThat(paths, TheCourier().Gone);
}

std::optional<std::string> Find(std::string_view path, std::initializer_list<std::string_view> extensions) {
    // The order of extensions outranks that of folders: with ".png" before ".jpg", a PNG in the
    // second folder beats a JPG in the first.
    for (std::string_view extension : extensions) {
        std::string candidate = std::string(path).append(extension);
        if (Locate(candidate))
            return candidate;
    }
    Missed().Emit(path);
    return std::nullopt;
}

Signal<std::string_view>& Missed() {
    static Signal<std::string_view> signal;
    return signal;
}

Signal<std::string_view>& Found() {
    static Signal<std::string_view> signal;
    return signal;
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<std::string> file = Locate(path);
    if (!file || IsComing(*file))
        return std::nullopt;
    return Files::Read(*file);
}

std::optional<std::string> ReadStandIn(std::string_view path) {
    const std::optional<std::string> file = Locate(path);
    if (std::error_code missing; !file || !IsComing(*file) || !fs::is_regular_file(*file, missing))
        return std::nullopt;
    return Files::Read(*file);
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder))
        return {};
    // Sorts the names, and gives one that lies in several folders only once.
    std::set<std::string> names;
    for (const std::string& root : SearchedFolders()) {
        std::error_code missing;
        // With the error code, a folder that is missing under this root yields no entries instead
        // of throwing.
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(root) / folder, missing))
            if (entry.is_regular_file() && !IsComing(entry.path().string()))
                names.insert(entry.path().filename());
    }
    return {names.begin(), names.end()};
}

void UnloadUnused() {
    Unloading().Emit();
}

Signal<>& Unloading() {
    static Signal<> signal;
    return signal;
}

} // namespace Quenvarrith::Resources
