// The game's files, found by a path such as "Art/Icons/gold". No path leads out of the resource folders.
#pragma once

#include "engine/core/signal.h"

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::Resources {

/// Replaces the folders that are searched, in order. They start as "resources" and "generated" beside the program.
void SetFolders(std::vector<std::string> folders);
const std::vector<std::string>& Folders();

/// Where the files come from that arrive after the game has started, as in a web page. Without one, as on the desktop,
/// every file is either in a folder or missing.
struct Courier {
    /// Whether a file, by its place such as "resources/Art/Splash.jpg", is on its way and not here yet.
    std::function<bool(std::string_view)> Coming;
    /// Asks for such a file ahead of the others.
    std::function<void(std::string_view)> Hurry;
    /// Whether such a file's last fetch failed, or the line is down, so that it may be a while.
    std::function<bool(std::string_view)> Stalled;
    /// Whether such a file will never come, as the server no longer has it.
    std::function<bool(std::string_view)> Gone;
};
void SetCourier(Courier courier);
/// Tells that a file has come; `path` is a path for `Read`.
void Arrive(std::string_view path);
/// After `Arrive`, with the path. A cache forgets what it found missing, and a picture fills in.
Signal<std::string_view>& Arrived();
/// Whether a file that `Find` gives is still on its way, so that reading it gives nothing yet.
bool Coming(std::string_view path);
/// Whether all of these files, as paths for `Read`, are here.
bool Here(const std::vector<std::string>& paths);
/// Asks for those of these files that are on their way ahead of the others, as for what a page waits for. Once is
/// enough: the courier keeps them ahead until they come.
void Hurry(const std::vector<std::string>& paths);
/// Whether any of these files is on its way but held up by a failing line.
bool Stalled(const std::vector<std::string>& paths);
/// Whether any of these files is on its way but will never come.
bool Gone(const std::vector<std::string>& paths);

/// The first of `path` + extension that exists or is on its way, as a path for `Read`.
std::optional<std::string> Find(std::string_view path, std::initializer_list<std::string_view> extensions);
/// Every path for which `Find` found nothing, which the game takes in its stride and the tests do not.
Signal<std::string_view>& Missed();
/// Every path, as for `Read`, of a file that the game looked for and found here or on its way: what it reads, which a
/// web page must have sent. A cache that holds the file asks no more.
Signal<std::string_view>& Found();
/// The bytes of a file, named with its extension; none when it is missing or still on its way.
std::optional<std::string> Read(std::string_view path);
/// What the place of a file on its way holds until it comes, such as a small picture that a first download has for a
/// large one; none when it holds nothing or the file is not on its way.
std::optional<std::string> ReadStandIn(std::string_view path);
/// The names, with extensions, of the files directly in a folder that are here, sorted.
std::vector<std::string> List(std::string_view folder);

/// Has every `Cache` drop what nobody else holds.
void UnloadUnused();
Signal<>& Unloading();

/// Keeps loaded resources of one type by path. That a resource is missing is remembered too.
template <class T>
class Cache {
public:
    /// `load` takes the path and gives a shared pointer, null for a missing resource.
    template <class Loader>
    std::shared_ptr<T> Get(std::string_view path, Loader load) {
        auto found = loaded.find(path);
        if (found == loaded.end())
            found = loaded.emplace(path, load(path)).first;
        return found->second;
    }

private:
    std::map<std::string, std::shared_ptr<T>, std::less<>> loaded;
    Subscription unloading = Unloading().Connect(
        [this] { std::erase_if(loaded, [](const auto& entry) { return entry.second.use_count() <= 1; }); });
    // What was missing may be what has just come.
    Subscription arriving = Arrived().Connect(
        [this](std::string_view) { std::erase_if(loaded, [](const auto& entry) { return !entry.second; }); });
};

} // namespace Quenvarrith::Resources
