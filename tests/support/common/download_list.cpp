/*
 * Turns a text list into patterns in file order and finds where a path or a heading falls among
 * them. Read gives each pattern the nearest comment line above it. Rank and SectionStart both
 * search that one vector from the front, so their results are indexes that can be compared with
 * each other.
 */
#include "support/common/download_list.h"

#include "support/common/test_files.h"

#include <fnmatch.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace Quenvarrith::Testing {

bool MatchesPattern(std::string_view pattern, std::string_view path) {
    // The packer's patterns know no escapes.
    return fnmatch(std::string(pattern).c_str(), std::string(path).c_str(), FNM_NOESCAPE) == 0;
}

DownloadList DownloadList::Read(std::string_view name) {
    std::istringstream text(ReadFile(std::filesystem::path(WEB_LISTS_FOLDER) / name));
    DownloadList list;
    std::string section;
    for (std::string line; std::getline(text, line);) {
        // On a blank line npos + 1 wraps to 0, so the whole line goes.
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (line.starts_with('#'))
            section = line.substr(std::min(line.find_first_not_of("# "), line.size()));
        else if (const std::size_t start = line.find_first_not_of(" \t"); start != line.npos)
            list.Lines.push_back({line.substr(start), section});
    }
    return list;
}

std::optional<std::size_t> DownloadList::Rank(std::string_view path) const {
    const auto found =
        std::find_if(Lines.begin(), Lines.end(), [&](const Line& line) { return MatchesPattern(line.Pattern, path); });
    return found == Lines.end() ? std::nullopt : std::optional<std::size_t>(found - Lines.begin());
}

std::size_t DownloadList::SectionStart(std::string_view heading) const {
    // A heading with no pattern under it left no entry, so it throws like an unknown one.
    const auto found =
        std::find_if(Lines.begin(), Lines.end(), [&](const Line& line) { return line.Section == heading; });
    if (found == Lines.end())
        throw std::runtime_error("The list has no section \"" + std::string(heading) + "\".");
    return found - Lines.begin();
}

} // namespace Quenvarrith::Testing
