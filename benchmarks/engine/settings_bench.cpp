// What a start pays to read a settings file that holds a save swollen to many entries, or many settings of its own.
#include "engine/platform/settings_store.h"
#include "support/engine/temporary_settings.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Quenvarrith {
namespace {

constexpr int LargeCount = 200'000;

/// A progress's text with that many keys in one map, as the game stores it under "progress".
std::string LargeProgress() {
    std::string text = R"({"ChallengeBest":{)";
    for (int entry = 0; entry < LargeCount; ++entry)
        text += fmt::format(R"({}"entry-{}":3)", entry ? "," : "", entry);
    return text + "}}";
}

void ReadSettings(benchmark::State& state) {
    for (auto _ : state) {
        SettingsStore::Reload();
        benchmark::DoNotOptimize(SettingsStore::FindString("progress"));
    }
}

void ReadLargeSave(benchmark::State& state) {
    const Testing::TemporarySettings settings;
    SettingsStore::SetString("progress", LargeProgress());
    SettingsStore::Save();
    ReadSettings(state);
}
BENCHMARK(ReadLargeSave)->Unit(benchmark::kMillisecond);

void ReadManySettings(benchmark::State& state) {
    const Testing::TemporarySettings settings;
    for (int entry = 0; entry < LargeCount; ++entry)
        SettingsStore::SetInt(fmt::format("entry-{}", entry), entry);
    SettingsStore::Save();
    ReadSettings(state);
}
BENCHMARK(ReadManySettings)->Unit(benchmark::kMillisecond);

void SaveLargeSave(benchmark::State& state) {
    const Testing::TemporarySettings settings;
    const std::string progress = LargeProgress();
    for (auto _ : state) {
        SettingsStore::SetString("progress", progress);
        benchmark::DoNotOptimize(SettingsStore::Save());
    }
}
BENCHMARK(SaveLargeSave)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Quenvarrith
