// What a burst of posts to a server on loopback costs on kept connections and on a fresh one for each, and whether a
// request that may not go out twice costs more than one that may.
#include "engine/core/frame_loop.h"
#include "engine/platform/http.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

namespace Quenvarrith {
namespace {

constexpr int Burst = 200;

/// Answers every post at once, keeping its connections open or closing each after its answer.
class LoopbackServer {
public:
    explicit LoopbackServer(bool kept) {
        server.Post("/api/.*", [](const httplib::Request&, httplib::Response& out) { out.set_content("{}", "json"); });
        server.set_keep_alive_max_count(kept ? Burst : 1).set_tcp_nodelay(true);
        Address = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1")) + "/api/call";
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    LoopbackServer(const LoopbackServer&) = delete;
    ~LoopbackServer() {
        server.stop();
        thread.join();
    }

    std::string Address;

private:
    httplib::Server server;
    std::thread thread;
};

/// Steps frames without pause, each by the real time since the last, so that the time-out counts real time.
void StepUntil(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    for (Clock::time_point last = Clock::now(); !done();) {
        const Clock::time_point now = Clock::now();
        FrameLoop::Step(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

/// Posts the burst, `atOnce` at a time, each group after the one before has its answers.
void PostBurst(const Http::Request& request, int atOnce, benchmark::State& state) {
    RoutineRunner runner;
    std::vector<Http::Response> responses(atOnce);
    for (int sent = 0; sent < Burst; sent += atOnce) {
        std::vector<RoutineHandle> posting;
        for (Http::Response& response : responses)
            posting.push_back(runner.Start(Http::Post(request, response)));
        StepUntil(
            [&] { return std::none_of(posting.begin(), posting.end(), [](auto& post) { return post.IsRunning(); }); });
        for (const Http::Response& response : responses)
            if (!response.Succeeded())
                state.SkipWithError(response.Error.c_str());
    }
}

void PostABurst(benchmark::State& state) {
    const bool kept = state.range(0) != 0;
    const bool repeatable = state.range(1) != 0;
    const int atOnce = static_cast<int>(state.range(2));
    const LoopbackServer server(kept);
    const Http::Request request{
        .Url = server.Address, .Body = R"({"kind":"buy","id":"training"})", .Repeatable = repeatable};
    for (auto _ : state)
        PostBurst(request, atOnce, state);
    state.SetItemsProcessed(state.iterations() * Burst);
}
BENCHMARK(PostABurst)
    ->ArgNames({"kept", "repeatable", "atOnce"})
    ->ArgsProduct({{1, 0}, {1, 0}, {1, 8}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
} // namespace Quenvarrith
