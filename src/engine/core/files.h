// Whole files on disk.
#pragma once

#include <optional>
#include <string>

namespace Quenvarrith::Files {

/// None when the file cannot be read.
std::optional<std::string> Read(const std::string& path);

} // namespace Quenvarrith::Files
