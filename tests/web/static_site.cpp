#include "static_site.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <limits>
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

/// What a Range header asks of a body: all of it, the bytes from First to Last, or nothing, since it starts at or past
/// the end.
struct Asked {
    enum { Whole, Part, Nothing } Kind;
    std::size_t First = 0;
    std::size_t Last = 0;
};

/// Digits only; a number past any length is as good as the largest.
std::optional<std::size_t> Position(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != digits.npos)
        return std::nullopt;
    std::size_t number = 0;
    if (std::from_chars(digits.data(), digits.data() + digits.size(), number).ec == std::errc::result_out_of_range)
        return std::numeric_limits<std::size_t>::max();
    return number;
}

/// One range of bytes, held to the body's size. Any other header is ignored, as a host may: another unit, junk, or
/// several ranges, which are seldom asked and would let one request ask for the body many times over.
Asked AskedOf(std::string_view header, std::size_t size) {
    constexpr std::string_view Unit = "bytes=";
    constexpr std::string_view Space = " \t";
    if (!header.starts_with(Unit))
        return {Asked::Whole};
    header.remove_prefix(Unit.size());
    header.remove_prefix(std::min(header.find_first_not_of(Space), header.size()));
    header.remove_suffix(header.size() - std::min(header.find_last_not_of(Space) + 1, header.size()));
    const std::size_t dash = header.find('-');
    if (dash == header.npos)
        return {Asked::Whole};
    const std::string_view from = header.substr(0, dash);
    const std::string_view to = header.substr(dash + 1);
    if (from.empty()) {
        const std::optional<std::size_t> count = Position(to);
        if (!count)
            return {Asked::Whole};
        if (*count == 0 || size == 0)
            return {Asked::Nothing};
        return {Asked::Part, size - std::min(*count, size), size - 1};
    }
    const std::optional<std::size_t> first = Position(from);
    const std::optional<std::size_t> last = to.empty() ? std::numeric_limits<std::size_t>::max() : Position(to);
    if (!first || !last || *last < *first)
        return {Asked::Whole};
    if (*first >= size)
        return {Asked::Nothing};
    return {Asked::Part, *first, std::min(*last, size - 1)};
}

/// The library answers ranges from the request's own list, which it never holds to the body's length, so the site
/// takes the list over and answers from the header itself. The request is the library's own and no constant.
void TakeRanges(const httplib::Request& request) {
    const_cast<httplib::Request&>(request).ranges.clear();
}

/// The bytes asked of the body as it goes, plain or zipped, so that a range is of the encoded bytes. The HTTP library
/// compresses a body set whole on its own, on top of what the site has zipped; a body that is provided is left alone.
/// The files are never dropped, so the bytes outlive the answer.
void Send(httplib::Response& response, const std::string& bytes, const std::string& type, const Asked& asked) {
    const std::string size = std::to_string(bytes.size());
    if (asked.Kind == Asked::Nothing) {
        response.status = 416;
        response.set_header("Content-Range", "bytes */" + size);
        return;
    }
    std::size_t first = 0;
    std::size_t length = bytes.size();
    response.status = 200;
    if (asked.Kind == Asked::Part) {
        first = asked.First;
        length = asked.Last - asked.First + 1;
        response.status = 206;
        response.set_header("Content-Range",
                            "bytes " + std::to_string(asked.First) + "-" + std::to_string(asked.Last) + "/" + size);
    }
    if (length == 0)
        return response.set_content("", type);
    response.set_content_provider(
        length, type, [&bytes, first, length](std::size_t offset, std::size_t count, httplib::DataSink& sink) {
            // The library asks within the length given it; anything else ends the answer before a byte past it.
            if (offset > length || count > length - offset)
                return false;
            return sink.write(bytes.data() + first + offset, count);
        });
}

/// The whole file, read from one descriptor that is checked to be a regular file at the place whose name was checked,
/// so that a link, a pipe or a device swapped in after the check is never read. Neither waits on a pipe nor takes a
/// terminal, should one be opened all the same.
std::optional<std::string> ReadChecked(const std::filesystem::path& place) {
    const int number = open(place.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
    if (number < 0)
        return std::nullopt;
    const struct Closing {
        int Number;
        ~Closing() { close(Number); }
    } closing{number};
    struct stat opened {};
    if (fstat(number, &opened) != 0 || !S_ISREG(opened.st_mode))
        return std::nullopt;
    // Where the open file is, which a folder on the way swapped for a link after the check would have taken out.
    std::error_code error;
    if (std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(number), error) != place || error)
        return std::nullopt;
    std::string bytes;
    std::array<char, 64 * 1024> block;
    for (;;) {
        const ssize_t count = read(number, block.data(), block.size());
        if (count == 0)
            return bytes;
        if (count < 0 && errno != EINTR)
            return std::nullopt;
        bytes.append(block.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    }
}

} // namespace

const StaticSite::File* StaticSite::Load(const std::string& path) {
    const std::lock_guard lock(mutex);
    if (const auto found = files.find(path); found != files.end())
        return &found->second;
    const std::optional<std::filesystem::path> place = Resolve(path);
    if (!place)
        return nullptr;
    const std::optional<std::string> body = ReadChecked(*place);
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

void StaticSite::Mount(httplib::Server& server) {
    server.Get(".*", [this](const httplib::Request& in, httplib::Response& out) { Serve(in, out); });
    // The library refuses a Range header that it cannot read before any handler sees it, with no word of the size: a
    // range past any length, say. The site reads the header itself.
    server.set_error_handler(
        httplib::Server::HandlerWithResponse([this](const httplib::Request& in, httplib::Response& out) {
            if (out.status != 416 || out.has_header("Content-Range") || (in.method != "GET" && in.method != "HEAD"))
                return httplib::Server::HandlerResponse::Unhandled;
            Serve(in, out);
            return httplib::Server::HandlerResponse::Handled;
        }));
}

void StaticSite::Serve(const httplib::Request& request, httplib::Response& response) {
    TakeRanges(request);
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
    const std::string range = request.get_header_value("Range");
    if (!file->Zipped.empty() && request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos) {
        response.set_header("Content-Encoding", "gzip");
        response.set_header("Vary", "Accept-Encoding");
        Send(response, file->Zipped, type, AskedOf(range, file->Zipped.size()));
    } else {
        Send(response, file->Body, type, AskedOf(range, file->Body.size()));
    }
}

} // namespace Quenvarrith::Testing
