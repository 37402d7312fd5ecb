// Serves the web build and the test server's API from one origin, so that a browser can play against it.
//
// The first line on standard output gives the address and a signed-in account's token; then each request that the
// API receives follows as a line of JSON, for the browser test to read.
#include "battle/support/json.h"
#include "engine/core/frame_loop.h"
#include "support/client/test_server.h"

#include <chrono>
#include <cstdio>
#include <iostream>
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

} // namespace

int main(int argumentCount, char** arguments) {
    if (argumentCount != 2) {
        std::cerr << "usage: " << arguments[0] << " <site folder>\n";
        return 2;
    }
    TestServer server(arguments[1]);
    ServerAccount& account = server.NewAccount();
    // One who may write in the chat at once.
    account.Email = "web@example.com";
    account.Chat.Name = "Webber";
    account.Chat.MinLevel = 1;
    server.Say("Ann", "Welcome to the web.");
    std::cout << Json::ToText(Started{server.Address(), account.Token}) << std::endl;

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    for (std::size_t reported = 0;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        const Clock::time_point now = Clock::now();
        FrameLoop::Step(std::chrono::duration<double>(now - last).count());
        last = now;
        for (; reported < server.Received.size(); ++reported) {
            const ServerRequest& request = server.Received[reported];
            std::cout << Json::ToText(Received{request.Path, request.Body}) << std::endl;
        }
    }
}
