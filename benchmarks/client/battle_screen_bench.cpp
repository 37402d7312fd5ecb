// Five against five at 1280 x 720, fighting on AUTO with every effect. BattleFrame's time is the main thread's
// processor time for a frame; a software driver does its vertex work and much of its drawing on that thread too, so
// "ms_before_driver" gives the same frames built for a driver that draws nothing. "fps" counts whole frames, the
// wait for the driver included. Budgets: 2 ms before the driver, 150 draw calls a frame, 30 frames a second in
// software, and 300 ms from a battle's start to its first frame (BattleStart).
#include "battle/content/arena.h"
#include "battle/growth/progression.h"
#include "battle/modes/practice.h"
#include "engine/core/frame_loop.h"
#include "engine/gfx/gpu.h"
#include "support/client/test_client.h"
#include "support/engine/test_window.h"
#include "ui/shell/services/game_data.h"

#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace Quenvarrith {
namespace {

constexpr double Frame = 1.0 / 60;
/// Long enough for the banner to go and the strikes to begin.
constexpr double Warming = 2;

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

/// The same frames again in a process of their own whose driver draws nothing, so that what is left is the work of
/// building them. Zero inside that process, or when it cannot be run.
double MillisecondsBeforeDriver() {
    if (std::getenv("GALLIUM_NOOP"))
        return 0;
    const std::string command = fmt::format("GALLIUM_NOOP=1 '{}' --benchmark_filter='^BattleFrame/' "
                                            "--benchmark_format=json 2>/dev/null",
                                            std::filesystem::read_symlink("/proc/self/exe").string());
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return 0;
    std::string output;
    for (std::array<char, 4096> chunk{}; const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), child);)
        output.append(chunk.data(), got);
    pclose(child);
    const std::size_t at = output.find("\"real_time\": ");
    return at == std::string::npos ? 0 : std::atof(output.c_str() + at + 13);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

Testing::TestClient& Client() {
    static Testing::TestClient* const client = [] {
        auto* made = new Testing::TestClient("-testProgress -noTutorial -noUpdateNotes -startScreen home");
        Testing::OpenTestWindow(1280, 720);
        return made;
    }();
    return *client;
}

/// Ten different fighters, as a practice fight, which costs no energy.
void StartBattle(Testing::TestClient& client) {
    const Lineup all = GameData::AllFighters();
    const Lineup team(all.begin(), all.begin() + MaxSquadSize);
    const Lineup foes(all.begin() + MaxSquadSize, all.begin() + 2 * MaxSquadSize);
    const PracticeFight fight{.Enemies = [foes] {
        std::vector<CharacterDefinition> grown;
        for (const CharacterDefinition* foe : foes)
            grown.push_back(Progression::Apply(*foe, Arena::ProgressAtLevel(50)));
        return grown;
    }};
    client.App().StartPracticeBattle(
        fight, [](const std::string&) { return Arena::ProgressAtLevel(50); }, team);
}

void DrawAndWait() {
    FrameLoop::Draw();
    Gpu::Screenshot(1, 1); // Waits for the driver.
}

/// Its time is the main thread's processor time for updating and drawing a frame.
void BattleFrame(benchmark::State& state) {
    Testing::TestClient& client = Client();
    StartBattle(client);
    client.Tap("#tut-auto");
    for (double run = 0; run < Warming; run += Frame) {
        FrameLoop::Step(Frame);
        DrawAndWait();
    }
    const long callsBefore = Gpu::DrawCalls();
    double wall = 0;
    double updating = 0;
    for ([[maybe_unused]] auto round : state) {
        const double wallStart = WallSeconds();
        const double start = ThreadSeconds();
        FrameLoop::Step(Frame);
        updating += ThreadSeconds() - start;
        FrameLoop::Draw();
        state.SetIterationTime(ThreadSeconds() - start);
        Gpu::Screenshot(1, 1);
        wall += WallSeconds() - wallStart;
    }
    const auto frames = static_cast<double>(state.iterations());
    state.counters["draw_calls"] = static_cast<double>(Gpu::DrawCalls() - callsBefore) / frames;
    state.counters["fps"] = frames / wall;
    state.counters["update_ms"] = 1000 * updating / frames;
    client.App().ShowPractice();
    state.counters["ms_before_driver"] = MillisecondsBeforeDriver();
    state.counters["software"] = Gpu::IsSoftware() ? 1 : 0;
}
BENCHMARK(BattleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

/// From the start of a battle until its first frame has been drawn, each time after another page.
void BattleStart(benchmark::State& state) {
    Testing::TestClient& client = Client();
    for ([[maybe_unused]] auto round : state) {
        StartBattle(client);
        FrameLoop::Step(Frame);
        DrawAndWait();
        state.PauseTiming();
        client.App().ShowPractice();
        Testing::RunFrame();
        DrawAndWait();
        state.ResumeTiming();
    }
}
BENCHMARK(BattleStart)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace Quenvarrith
