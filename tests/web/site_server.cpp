// Serves the web build and the test server's API from one origin, so that a browser can play against it. The files go
// as a static host sends them, and the API's requests are passed to the test server.
//
// The first line on standard output gives the address and a signed-in account's token; then each request that the
// API receives follows as a line of JSON, for the browser test to read. A line "cut <path>" on standard input has the
// next request to the path read and its connection reset, the browser's as well as the one passing it on.
#include "battle/support/json.h"
#include "engine/core/frame_loop.h"
#include "static_site.h"
#include "support/client/test_server.h"
#include "support/engine/cut_connection.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <thread>

namespace {

using namespace Quenvarrith;
using namespace Quenvarrith::Testing;

struct Started {
    std::string Address;
    std::string Token;

    template <class F>
    void Fields(F& f) {
        f("address", Address);
        f("token", Token);
    }
};

struct Received {
    std::string Path;
    std::string Body;

    template <class F>
    void Fields(F& f) {
        f("path", Path);
        f("body", Body);
    }
};

constexpr const char* Loopback = "127.0.0.1";
constexpr int HandlerThreads = 8;

/// The API's answers come from the test server, which answers in the frame loop of this program's main thread. A client
/// serves one request at a time, so each has its own.
void PassOn(const std::string& server, const httplib::Request& in, httplib::Response& out) {
    constexpr int LongestWaitSeconds = 60;
    httplib::Client api(server);
    api.set_read_timeout(LongestWaitSeconds);
    httplib::Headers headers;
    for (const auto& [name, value] : in.headers)
        if (name != "Host" && name != "Content-Length" && name != "Content-Type")
            headers.emplace(name, value);
    const httplib::Result answer = api.Post(in.path, headers, in.body, in.get_header_value("Content-Type"));
    if (answer.error() == httplib::Error::Read)
        return CutConnection(in);
    if (!answer) {
        out.status = 502;
        return;
    }
    out.status = answer->status;
    out.set_content(answer->body, answer->get_header_value("Content-Type"));
}

/// The paths of "cut" lines read from standard input, which the frame loop takes.
class Orders {
public:
    Orders() {
        std::thread([this] {
            for (std::string line; std::getline(std::cin, line);)
                if (line.starts_with(CutOrder)) {
                    const std::lock_guard lock(mutex);
                    cuts.push_back(line.substr(CutOrder.size()));
                }
        }).detach();
    }

    std::vector<std::string> TakeCuts() {
        const std::lock_guard lock(mutex);
        return std::exchange(cuts, {});
    }

private:
    static constexpr std::string_view CutOrder = "cut ";
    std::mutex mutex;
    std::vector<std::string> cuts;
};

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::cerr << "usage: " << arguments[0] << " <site folder>\n";
        return 2;
    }
    TestServer server;
    ServerAccount& account = server.NewAccount();
    // One who may write in the chat at once.
    account.Email = "web@example.com";
    account.Chat.Name = "Webber";
    account.Chat.MinLevel = 1;
    server.Say("Ann", "Welcome to the web.");

    StaticSite site(arguments[1]);
    httplib::Server front;
    front.new_task_queue = [] { return new httplib::ThreadPool(HandlerThreads); };
    front.Post("/api/.*",
               [api = server.Address()](const httplib::Request& in, httplib::Response& out) { PassOn(api, in, out); });
    site.Mount(front);
    const int port = front.bind_to_any_port(Loopback);
    std::thread listening([&front] { front.listen_after_bind(); });
    listening.detach();
    const std::string address = "http://" + std::string(Loopback) + ":" + std::to_string(port);
    std::cout << Json::ToText(Started{address, account.Token}) << std::endl;

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    static Orders orders;
    for (std::size_t reported = 0;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        for (const std::string& path : orders.TakeCuts())
            server.CutNext(path);
        const Clock::time_point now = Clock::now();
        FrameLoop::Step(std::chrono::duration<double>(now - last).count());
        last = now;
        for (; reported < server.Received.size(); ++reported) {
            const ServerRequest& request = server.Received[reported];
            std::cout << Json::ToText(Received{request.Path, request.Body}) << std::endl;
        }
    }
}
