// Has the resources read from other folders for as long as it lives; later tests of the process find them as shipped.
#pragma once

#include "engine/core/resources.h"

#include <string>
#include <vector>

namespace Quenvarrith::Testing {

class ResourceFolders {
public:
    explicit ResourceFolders(std::vector<std::string> folders) { Resources::SetFolders(std::move(folders)); }
    ResourceFolders(const ResourceFolders&) = delete;
    ResourceFolders& operator=(const ResourceFolders&) = delete;
    ~ResourceFolders() { Resources::SetFolders(shipped); }

private:
    std::vector<std::string> shipped = Resources::Folders();
};

} // namespace Quenvarrith::Testing
