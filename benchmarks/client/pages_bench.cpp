// What it costs to build, style and lay out a page whose pictures are cached. The budget is 8 ms.
#include "engine/toolkit/panel.h"
#include "support/client/sample_collection.h"

#include <benchmark/benchmark.h>

namespace Quenvarrith {
namespace {

/// The client keeps static state, so every page is measured in one game, whose player has every fighter.
Testing::TestClient& Client() {
    static Testing::TestClient* const client = new Testing::TestClient("-testProgress -startScreen roster");
    Testing::UnlockEveryFighter();
    return *client;
}

void ShowPage(benchmark::State& state, void (*show)(GameApp&)) {
    Testing::TestClient& client = Client();
    show(client.App());
    client.Settle();
    for ([[maybe_unused]] auto round : state) {
        show(client.App());
        client.Root()->GetPanel()->Layout();
        state.PauseTiming();
        Testing::RunFrame();
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(ShowPage, roster, [](GameApp& app) { app.ShowRoster(); })->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShowPage, squad, [](GameApp& app) { app.ShowTeamSelect(1); })->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quenvarrith
