// The site's files as a common static host sends them: text and the program gzipped when the browser takes it, names
// that carry a hash kept for a year, the others checked again by their tags, and one range of bytes when asked.
#pragma once

#include <httplib.h>

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace Quenvarrith::Testing {

class StaticSite {
public:
    explicit StaticSite(std::filesystem::path folder) : folder(std::move(folder)) {}

    /// Answers every GET that no other handler takes, and the ranges that the HTTP library refuses to read.
    void Mount(httplib::Server& server);

private:
    struct File {
        std::string Body;
        std::string Zipped;
        std::string Tag;
    };

    void Serve(const httplib::Request& request, httplib::Response& response);
    /// Null for a path that leads nowhere or out of the folder.
    const File* Load(const std::string& path);
    /// A regular file inside the folder, once links are followed; none for anything else.
    std::optional<std::filesystem::path> Resolve(const std::string& path) const;

    std::filesystem::path folder;
    std::mutex mutex;
    std::map<std::string, File> files;
};

} // namespace Quenvarrith::Testing
