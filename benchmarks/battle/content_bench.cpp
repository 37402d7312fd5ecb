/*
 * Times a complete load of the shipped game content, handing each result to DoNotOptimize so that
 * the compiler keeps the work.
 */
#include "battle/content/game_content.h"
#include "support/battle/shipped_content.h"

#include <benchmark/benchmark.h>

namespace Quenvarrith {
namespace {

void LoadAllContent(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(GameContent::Load(Testing::ShippedContentFile));
}
BENCHMARK(LoadAllContent)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quenvarrith
