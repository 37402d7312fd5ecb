#include "static_site.h"

#include "support/common/test_files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <zlib.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <thread>

namespace Quenvarrith::Testing {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Gunzip(const std::string& zipped) {
    z_stream stream{};
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK);
    std::string bytes(1 << 16, '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zipped.data()));
    stream.avail_in = static_cast<uInt>(zipped.size());
    stream.next_out = reinterpret_cast<Bytef*>(bytes.data());
    stream.avail_out = static_cast<uInt>(bytes.size());
    const int ended = inflate(&stream, Z_FINISH);
    bytes.resize(stream.total_out);
    inflateEnd(&stream);
    return ended == Z_STREAM_END ? bytes : "not one gzip stream";
}

std::string RangedText() {
    std::string text;
    for (int line = 0; line < 200; ++line)
        text += "line " + std::to_string(line * line) + "\n";
    return text;
}

/// A site folder with a secret beside it, links that lead out, and the site served on loopback while it lives.
class ServedSite {
public:
    ServedSite() : Site(place.Path() / "site"), Secret(place.Path() / "secret.txt"), Ranged(RangedText()), site(Site) {
        Write(Site / "index.html", "<html>page</html>");
        Write(Site / "app.js", "console.log('app');");
        Write(Site / "files/0123456789abcdef.png", "picture");
        Write(Site / "two words.txt", "spaced");
        Write(Site / "range.txt", Ranged);
        Write(Secret, "SECRET");
        // A neighbour whose name begins with the site's, which a check of the text's start would let through.
        Write(place.Path() / "site-beside/secret.txt", "SECRET");
        fs::create_symlink("app.js", Site / "alias.js");
        fs::create_symlink(Secret, Site / "out.txt");
        fs::create_symlink("../site-beside/secret.txt", Site / "beside.txt");
        fs::create_directory_symlink(place.Path(), Site / "up");
        fs::create_symlink("/dev/zero", Site / "zero.data");
        mkfifo((Site / "pipe.txt").c_str(), 0600);

        site.Mount(server);
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    ~ServedSite() {
        server.stop();
        thread.join();
    }

    /// The path goes out exactly as written, as a hostile client would send it.
    httplib::Result Get(const std::string& path, const std::string& encodings = "", const std::string& range = "") {
        httplib::Client client("127.0.0.1", port);
        client.set_url_encode(false);
        client.set_decompress(false);
        client.set_read_timeout(5);
        httplib::Headers headers;
        if (!encodings.empty())
            headers.emplace("Accept-Encoding", encodings);
        if (!range.empty())
            headers.emplace("Range", range);
        return client.Get(path, headers);
    }

private:
    TemporaryFolder place;

public:
    const fs::path Site;
    const fs::path Secret;
    /// Text that zips to a size of its own, so that a range of the zipped body is told from one of the plain.
    const std::string Ranged;

private:
    StaticSite site;
    httplib::Server server;
    int port = 0;
    std::thread thread;
};

TEST(StaticSite, ServesOnlyRegularFilesInsideItsFolder) {
    ServedSite served;
    const std::string secret = served.Secret.string();
    const struct {
        std::string Path;
        const char* Body;
    } cases[] = {
        {"/", "<html>page</html>"},
        {"/index.html", "<html>page</html>"},
        {"/files/0123456789abcdef.png", "picture"},
        {"/two%20words.txt", "spaced"},
        {"/alias.js", "console.log('app');"},
        // Absolute, whole or encoded.
        {"/" + secret, nullptr},
        {"/%2F" + secret.substr(1), nullptr},
        {"//etc/passwd", nullptr},
        {"/%2Fetc%2Fhostname", nullptr},
        {"//proc/self/environ", nullptr},
        {"//dev/zero", nullptr},
        // Doubled slashes and steps in place.
        {"/files//0123456789abcdef.png", nullptr},
        {"/./index.html", nullptr},
        {"/files/%2E/0123456789abcdef.png", nullptr},
        // A step up in every spelling.
        {"/../secret.txt", nullptr},
        {"/files/../../secret.txt", nullptr},
        {"/%2e%2e/secret.txt", nullptr},
        {"/.%2E/secret.txt", nullptr},
        {"/%2E%2E%2Fsecret.txt", nullptr},
        {"/files/..%2F..%2Fsecret.txt", nullptr},
        {"/..%5Csecret.txt", nullptr},
        {"/files%5C..%5C..%5Csecret.txt", nullptr},
        {"/files/../index.html", nullptr},
        // Mixed case, encoded twice, the "%u" form and overlong bytes, which some servers decode to a dot or a slash.
        {"/%2e%2E/secret.txt", nullptr},
        {"/%252e%252e/secret.txt", nullptr},
        {"/%u002e%u002e/secret.txt", nullptr},
        {"/%u002F" + secret.substr(1), nullptr},
        {"/%c0%ae%c0%ae/secret.txt", nullptr},
        {"/%c0%af" + secret.substr(1), nullptr},
        // Links that lead out, to a device, and what is not a file.
        {"/out.txt", nullptr},
        {"/beside.txt", nullptr},
        {"/up/secret.txt", nullptr},
        {"/zero.data", nullptr},
        {"/pipe.txt", nullptr},
        {"/files", nullptr},
        {"/files/", nullptr},
        {"/missing.js", nullptr},
        {"/index.html%00.png", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const httplib::Result answer = served.Get(c.Path);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, c.Body ? 200 : 404);
        if (c.Body)
            EXPECT_EQ(answer->body, c.Body);
        else
            EXPECT_THAT(answer->body, testing::Not(testing::HasSubstr("SECRET")));
    }
}

TEST(StaticSite, CompressesTextOnceAndTheRestNotAtAll) {
    ServedSite served;
    const struct {
        const char* Path;
        const char* Accepted;
        const char* Encoding;
        const char* Body;
    } cases[] = {
        {"/index.html", "gzip, deflate, br", "gzip", "<html>page</html>"},
        {"/app.js", "gzip, br", "gzip", "console.log('app');"},
        {"/app.js", "br", "", "console.log('app');"},
        {"/app.js", "", "", "console.log('app');"},
        {"/files/0123456789abcdef.png", "gzip, br", "", "picture"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Path) + " taking " + c.Accepted);
        const httplib::Result answer = served.Get(c.Path, c.Accepted);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 200);
        const bool zipped = *c.Encoding != '\0';
        EXPECT_EQ(answer->get_header_value_count("Content-Encoding"), zipped ? 1U : 0U);
        EXPECT_EQ(answer->get_header_value("Content-Encoding"), c.Encoding);
        EXPECT_EQ(zipped ? Gunzip(answer->body) : answer->body, c.Body);
    }
}

/// A Range header sent for a body of this size, and what comes: the bytes from First to Last with 206, the whole body
/// with 200, or nothing with 416.
struct RangeCase {
    std::string Range;
    int Status;
    std::size_t First = 0;
    std::size_t Last = 0;
};

std::vector<RangeCase> RangeCases(std::size_t size) {
    const std::size_t end = size - 1;
    const auto n = [](std::size_t number) { return std::to_string(number); };
    return {
        {"bytes=0-", 206, 0, end},
        {"bytes=10-19", 206, 10, 19},
        {"bytes=" + n(end) + "-", 206, end, end},
        {"bytes= 3-4 ", 206, 3, 4},
        // An end past the file is cut at its last byte, however far past.
        {"bytes=10-" + n(size), 206, 10, end},
        {"bytes=" + n(end - 9) + "-" + n(size + 100), 206, end - 9, end},
        {"bytes=0-9223372036854775807", 206, 0, end},
        {"bytes=0-99999999999999999999", 206, 0, end},
        // The last bytes, and more of them than there are.
        {"bytes=-5", 206, size - 5, end},
        {"bytes=-" + n(size + 1), 206, 0, end},
        {"bytes=-99999999999999999999", 206, 0, end},
        // A start at or past the end has nothing to send.
        {"bytes=" + n(size) + "-", 416},
        {"bytes=" + n(size) + "-" + n(size + 10), 416},
        {"bytes=" + n(size + 10) + "-" + n(size + 4000), 416},
        {"bytes=9223372036854775000-9223372036854775806", 416},
        {"bytes=18446744073709551615-", 416},
        {"bytes=99999999999999999999-", 416},
        {"bytes=-0", 416},
        // Several ranges, another unit, junk and negative numbers are ignored.
        {"bytes=0-1,5-6", 200},
        {"bytes=0-0,-1", 200},
        {"bytes=" + n(size) + "-,0-1", 200},
        {"items=0-5", 200},
        {"bytes=abc", 200},
        {"bytes=-", 200},
        {"bytes=5-3", 200},
        {"bytes=--5", 200},
        {"bytes=-5-", 200},
        {"bytes=0--5", 200},
        {"bytes=0x10-", 200},
        {"bytes 0-5", 200},
    };
}

TEST(StaticSite, SendsOnlyTheFilesBytesForAnyRange) {
    ServedSite served;
    // The zipped body has a size of its own, and its ranges are of the zipped bytes.
    for (const std::string encodings : {"", "gzip"}) {
        const httplib::Result whole = served.Get("/range.txt", encodings);
        ASSERT_TRUE(whole);
        const std::string& bytes = whole->body;
        ASSERT_EQ(encodings.empty() ? bytes : Gunzip(bytes), served.Ranged);
        const std::string size = std::to_string(bytes.size());
        for (const RangeCase& c : RangeCases(bytes.size())) {
            SCOPED_TRACE(c.Range + " taking \"" + encodings + "\"");
            const httplib::Result answer = served.Get("/range.txt", encodings, c.Range);
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->status, c.Status);
            EXPECT_EQ(answer->get_header_value("Content-Encoding"), encodings);
            if (c.Status == 206) {
                EXPECT_EQ(answer->get_header_value("Content-Range"),
                          "bytes " + std::to_string(c.First) + "-" + std::to_string(c.Last) + "/" + size);
                EXPECT_EQ(answer->body, bytes.substr(c.First, c.Last - c.First + 1));
            } else if (c.Status == 416) {
                EXPECT_EQ(answer->get_header_value("Content-Range"), "bytes */" + size);
                EXPECT_EQ(answer->body, "");
            } else {
                EXPECT_FALSE(answer->has_header("Content-Range"));
                EXPECT_EQ(answer->body, bytes);
            }
        }
    }
}

// A folder on the way swapped again and again with a link that leads out, between the check of a name and the read.
TEST(StaticSite, ReadsOnlyTheFileThatItChecked) {
    ServedSite served;
    constexpr int Files = 400;
    const fs::path inside = served.Site / "real";
    const fs::path outside = served.Secret.parent_path() / "outside";
    for (int file = 0; file < Files; ++file) {
        Write(inside / (std::to_string(file) + ".txt"), "inside");
        Write(outside / (std::to_string(file) + ".txt"), "SECRET");
    }
    const fs::path swapped = served.Site / "swapped";
    fs::create_directory_symlink(outside, swapped);
    std::atomic<bool> swapping = true;
    std::atomic<int> swapFailure = 0;
    std::thread swapper([&] {
        while (swapping && !swapFailure)
            if (renameat2(AT_FDCWD, inside.c_str(), AT_FDCWD, swapped.c_str(), RENAME_EXCHANGE) != 0)
                swapFailure = errno;
    });
    int found = 0;
    int leaked = 0;
    int unanswered = 0;
    for (int file = 0; file < Files; ++file) {
        const httplib::Result answer = served.Get("/real/" + std::to_string(file) + ".txt");
        unanswered += !answer;
        found += answer && answer->status == 200;
        leaked += answer && answer->body.find("SECRET") != std::string::npos;
    }
    // Stopped before any check, so that a failing one reports rather than ending the program with the thread running.
    swapping = false;
    swapper.join();
    ASSERT_EQ(swapFailure, 0) << std::strerror(swapFailure);
    EXPECT_EQ(unanswered, 0);
    EXPECT_EQ(leaked, 0);
    // The files were served while the folder was in place, and refused while the link was.
    EXPECT_GT(found, 0);
    EXPECT_LT(found, Files);
}

} // namespace
} // namespace Quenvarrith::Testing
