// What a click costs a late-game player: applying an action, and writing and reading their progress; and what a start
// costs a save that has been swollen to many entries in one map or list.
#include "support/battle/test_player.h"
#include "support/common/test_files.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace Quenvarrith {
namespace {

/// Owns every fighter of the shipped game and has played for some weeks.
struct LateGame {
    LateGame() {
        for (const CharacterDefinition& fighter : Content->Roster.Characters)
            Progress.For(fighter.Id) = {.Id = fighter.Id, .Level = 50, .Unlocked = true, .AbilityLevels = {3, 3, 3}};
        Testing::RandomPlayer player(*Content, 1);
        player.Play(Progress, 20'000);
        Now = player.Now();
        Progress.StockShop(Content->Roster, 1);
    }

    std::unique_ptr<GameContent> Content =
        GameContent::Load([](const std::string& name) { return Testing::ReadResource("Data/" + name + ".json"); });
    PlayerProgress Progress = Testing::VeteranPlayer(*Content);
    GameTime Now;
};

const LateGame& Game() {
    static const LateGame game;
    return game;
}

void ApplyAction(benchmark::State& state, const GameAction& action) {
    const LateGame& game = Game();
    PlayerProgress progress = game.Progress;
    for (auto _ : state) {
        // Whatever the measured actions use up.
        progress.Gold = progress.Training = progress.SummonStones = 1'000'000;
        progress.Energy = 100;
        progress.For("kaze").Level = 1;
        progress.ShopRefreshes = 0;
        progress.MissionWins.clear();
        progress.DailyClaimed.clear();
        progress.LoginDay.reset();
        if (!Actions::Apply(progress, *game.Content, action, game.Now, 1).Ok)
            return state.SkipWithError("the action was refused");
    }
}
BENCHMARK_CAPTURE(ApplyAction, Upgrade, {Actions::Upgrade, "kaze"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ApplyAction, Summon, {Actions::Summon})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ApplyAction, RefreshShop, {Actions::RefreshShop})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ApplyAction, ClaimAll, {Actions::ClaimAll})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ApplyAction, FiveAutoWins, {Actions::AutoMission, {}, 1, 5, false, {{"kaze", "lumae"}}})
    ->Unit(benchmark::kMicrosecond);

void WriteProgress(benchmark::State& state) {
    const PlayerProgress& progress = Game().Progress;
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.ToJson());
    state.counters["bytes"] = static_cast<double>(progress.ToJson().size());
}
BENCHMARK(WriteProgress)->Unit(benchmark::kMicrosecond);

void ParseProgress(benchmark::State& state) {
    const std::string text = Game().Progress.ToJson();
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerProgress::Parse(text, *Game().Content));
}
BENCHMARK(ParseProgress)->Unit(benchmark::kMicrosecond);

constexpr int LargeCount = 200'000;

/// A new game as written, with `LargeCount` entries in the map or list of this key. Made as text, so that making it
/// costs the same whatever the look-ups cost.
std::string LargeSave(std::string_view key, bool map) {
    std::string text = PlayerProgress::NewGame(Game().Content->Roster).ToJson();
    const std::string empty = fmt::format(R"("{}":{})", key, map ? "{}" : "[]");
    std::string entries;
    for (int entry = 0; entry < LargeCount; ++entry)
        entries += fmt::format(R"({}"entry-{}"{})", entry ? "," : "", entry, map ? ":3" : "");
    return text.insert(text.find(empty) + empty.size() - 1, entries);
}

void ParseLargeProgress(benchmark::State& state, std::string_view key, bool map) {
    const std::string text = LargeSave(key, map);
    for (auto _ : state)
        benchmark::DoNotOptimize(PlayerProgress::Parse(text, *Game().Content));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK_CAPTURE(ParseLargeProgress, ChallengeBest, "ChallengeBest", true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ParseLargeProgress, TutorialSeen, "TutorialSeen", false)->Unit(benchmark::kMillisecond);

void WriteLargeProgress(benchmark::State& state) {
    const PlayerProgress progress = PlayerProgress::Parse(LargeSave("ChallengeBest", true), *Game().Content);
    for (auto _ : state)
        benchmark::DoNotOptimize(progress.ToJson());
}
BENCHMARK(WriteLargeProgress)->Unit(benchmark::kMillisecond);

/// Filling and reading a map of the size that most of a progress's maps have.
void SmallMap(benchmark::State& state) {
    std::vector<std::string> keys;
    for (int key = 0; key < state.range(0); ++key)
        keys.push_back("gear-" + std::to_string(key));
    for (auto _ : state) {
        OrderedMap<int> map;
        for (const std::string& key : keys)
            ++map[key];
        int sum = 0;
        for (const std::string& key : keys)
            sum += map.Get(key);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(SmallMap)->Arg(4)->Arg(16)->Arg(17)->Arg(64);

} // namespace
} // namespace Quenvarrith
