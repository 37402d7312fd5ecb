// Records the resource paths that the game finds while it lives, as a new start would read them.
#pragma once

#include "engine/core/resources.h"

#include <set>
#include <string>

namespace Quenvarrith::Testing {

class FoundResources {
public:
    /// What an earlier test left in the caches would be taken from there, unasked.
    FoundResources() { Resources::UnloadUnused(); }
    FoundResources(const FoundResources&) = delete;
    FoundResources& operator=(const FoundResources&) = delete;

    std::set<std::string> Paths;

private:
    Subscription watching = Resources::Found().Connect([this](std::string_view path) { Paths.emplace(path); });
};

} // namespace Quenvarrith::Testing
