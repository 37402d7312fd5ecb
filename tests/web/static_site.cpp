#include "static_site.h"

#include "engine/core/files.h"

#include <zlib.h>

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

} // namespace

const StaticSite::File* StaticSite::Load(const std::string& path) {
    if (path.find("..") != path.npos || path.find('\\') != path.npos)
        return nullptr;
    const std::lock_guard lock(mutex);
    if (const auto found = files.find(path); found != files.end())
        return &found->second;
    const std::optional<std::string> body = Files::Read(folder / path);
    if (!body || !std::filesystem::is_regular_file(folder / path))
        return nullptr;
    File file{.Body = *body, .Zipped = KindOf(path).Compressed ? Gzip(*body) : "", .Tag = TagOf(*body)};
    return &files.emplace(path, std::move(file)).first->second;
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
        response.set_content(file->Zipped, type);
    } else {
        response.set_content(file->Body, type);
    }
}

} // namespace Quenvarrith::Testing
