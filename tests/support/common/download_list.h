// The web site's lists of files: patterns of resource paths such as "Art/Icons/*", matched as the site's packer
// matches them, in sections that each begin with a comment line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::Testing {

/// Whether a path such as "Art/Icons/gold.png" matches a pattern; "*" reaches across folders.
bool MatchesPattern(std::string_view pattern, std::string_view path);

struct DownloadList {
    struct Line {
        std::string Pattern;
        /// The comment line above the pattern's section, without its "# ".
        std::string Section;
    };

    /// Reads a list of the source tree's web folder by its file name; throws when there is none.
    static DownloadList Read(std::string_view name);

    /// The place of the first pattern that the path matches, which is where the packer ranks the file.
    std::optional<std::size_t> Rank(std::string_view path) const;
    bool Matches(std::string_view path) const { return Rank(path).has_value(); }
    /// The place of the first pattern under that heading; throws when the list has no such section.
    std::size_t SectionStart(std::string_view heading) const;

    std::vector<Line> Lines;
};

} // namespace Quenvarrith::Testing
