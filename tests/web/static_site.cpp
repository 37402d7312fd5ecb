#include "static_site.h"

#include "engine/core/files.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <regex>
#include <stdexcept>
#include <string_view>

namespace Quenvarrith::Testing {
namespace {

struct Kind {
    std::string_view Extension;
    std::string_view Type;
    bool Compressed;
};

// What hosts compress: the page, its loader and program, text and JSON. Pictures, models, sound and the package are
// sent as they are.
constexpr std::array<Kind, 12> Kinds{{
    {".html", "text/html; charset=utf-8", true},
    {".js", "text/javascript", true},
    {".wasm", "application/wasm", true},
    {".json", "application/json", true},
    {".css", "text/css", true},
    {".txt", "text/plain", true},
    {".png", "image/png", false},
    {".jpg", "image/jpeg", false},
    {".glb", "model/gltf-binary", false},
    {".ogg", "audio/ogg", false},
    {".ttf", "font/ttf", false},
    {".data", "application/octet-stream", false},
}};

const Kind& KindOf(const std::string& path) {
    static const Kind other{"", "application/octet-stream", false};
    for (const Kind& kind : Kinds)
        if (path.ends_with(kind.Extension))
            return kind;
    return other;
}

/// A name such as "files/0123456789abcdef.jpg" or "quenvarrith.0123456789abcdef.wasm" changes with its content.
bool CarriesHash(const std::string& path) {
    static const std::regex hashed(R"((^|[/.])[0-9a-f]{16}\.[a-z]+$)");
    return std::regex_search(path, hashed);
}

std::string Gzip(const std::string& bytes) {
    constexpr int GzipWindow = 15 + 16;
    constexpr int Level = 6;
    z_stream stream{};
    if (deflateInit2(&stream, Level, Z_DEFLATED, GzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start.");
    std::string zipped(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(zipped.data());
    stream.avail_out = static_cast<uInt>(zipped.size());
    deflate(&stream, Z_FINISH);
    zipped.resize(stream.total_out);
    deflateEnd(&stream);
    return zipped;
}

std::string TagOf(const std::string& bytes) {
    return "\"" + std::to_string(std::hash<std::string>{}(bytes)) + "\"";
}

/// The bytes as they are. The HTTP library compresses a body set whole on its own, on top of what the site has
/// zipped; a body that is provided is left alone. The files are never dropped, so the bytes outlive the answer.
void Send(httplib::Response& response, const std::string& bytes, const std::string& type) {
    if (bytes.empty())
        return response.set_content(bytes, type);
    response.set_content_provider(bytes.size(), type,
                                  [&bytes](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                      return sink.write(bytes.data() + offset, length);
                                  });
}

} // namespace

const StaticSite::File* StaticSite::Load(const std::string& path) {
    const std::lock_guard lock(mutex);
    if (const auto found = files.find(path); found != files.end())
        return &found->second;
    const std::optional<std::filesystem::path> place = Resolve(path);
    if (!place)
        return nullptr;
    const std::optional<std::string> body = Files::Read(*place);
    if (!body)
        return nullptr;
    File file{.Body = *body, .Zipped = KindOf(path).Compressed ? Gzip(*body) : "", .Tag = TagOf(*body)};
    return &files.emplace(path, std::move(file)).first->second;
}

std::optional<std::filesystem::path> StaticSite::Resolve(const std::string& path) const {
    // Each part a plain name: no root, no empty part from a doubled slash, no step up or in place.
    if (path.empty() || path.find_first_of(std::string_view("\\\0", 2)) != path.npos)
        return std::nullopt;
    for (std::size_t start = 0; start <= path.size();) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = std::string_view(path).substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return std::nullopt;
        start = end + 1;
    }
    // Links are followed, and wherever they lead must still be inside the folder.
    std::error_code error;
    const std::filesystem::path root = std::filesystem::canonical(folder, error);
    if (error)
        return std::nullopt;
    const std::filesystem::path place = std::filesystem::canonical(root / path, error);
    if (error)
        return std::nullopt;
    const auto [inRoot, inPlace] = std::mismatch(root.begin(), root.end(), place.begin(), place.end());
    if (inRoot != root.end() || inPlace == place.end())
        return std::nullopt;
    // Before any read, so that a device or a pipe is never opened.
    if (!std::filesystem::is_regular_file(place, error))
        return std::nullopt;
    return place;
}

void StaticSite::Serve(const httplib::Request& request, httplib::Response& response) {
    const std::string path = request.path == "/" ? "index.html" : request.path.substr(1);
    const File* file = Load(path);
    if (!file) {
        response.status = 404;
        return;
    }
    response.set_header("Cache-Control", CarriesHash(path) ? "public, max-age=31536000, immutable" : "no-cache");
    response.set_header("ETag", file->Tag);
    if (request.get_header_value("If-None-Match") == file->Tag) {
        response.status = 304;
        return;
    }
    const std::string type(KindOf(path).Type);
    if (!file->Zipped.empty() && request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos) {
        response.set_header("Content-Encoding", "gzip");
        response.set_header("Vary", "Accept-Encoding");
        Send(response, file->Zipped, type);
    } else {
        Send(response, file->Body, type);
    }
}

} // namespace Quenvarrith::Testing
