/*
 * Reads a file block by block into a string, in binary mode so that the bytes arrive unchanged.
 */
#include "engine/core/files.h"

#include <array>
#include <cstdio>
#include <memory>

namespace Quenvarrith::Files {

std::optional<std::string> Read(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        return std::nullopt;
    std::string bytes;
    std::array<char, 16 * 1024> block;
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    // A count of 0 ends the loop both at the end of the file and on an error; a partial read is
    // discarded here.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

} // namespace Quenvarrith::Files
