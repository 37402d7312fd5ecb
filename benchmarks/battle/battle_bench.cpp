// Whole five-against-five battles on one core, copying the squads and constructing the engine included.
#include "battle/combat/battle_ai.h"
#include "battle/content/roster.h"
#include "battle/growth/progression.h"
#include "support/battle/sample_fighters.h"
#include "support/common/test_files.h"

#include <benchmark/benchmark.h>

namespace Quenvarrith {
namespace {

constexpr int MatchupCount = 60;

// The seed both picks the matchup and seeds the engine, so a repeated matchup still plays out on
// other random numbers: with 60 matchups, seed 60 takes matchup 0 again, now with engine seed 60.
// The list must not be empty, because its size is the divisor.
void FightAll(benchmark::State& state, const std::vector<Testing::Matchup>& matchups) {
    int seed = 0;
    double playerTurns = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const Testing::Matchup& matchup = matchups[seed % matchups.size()];
        BattleEngine engine(matchup.Squad, matchup.Enemies, seed++);
        engine.Start();
        BattleAI::PlayOut(engine, true);
        playerTurns += static_cast<double>(engine.Choices().size());
    }
    state.counters["battles"] = {static_cast<double>(seed), benchmark::Counter::kIsRate};
    // After the loop the seed equals the number of battles fought, which makes this a mean per
    // battle.
    state.counters["player turns each"] = playerTurns / seed;
}

void SampleBattles(benchmark::State& state) {
    std::vector<Testing::Matchup> matchups;
    for (int seed = 0; seed < MatchupCount; ++seed)
        matchups.push_back(Testing::SampleMatchup(seed));
    FightAll(state, matchups);
}
BENCHMARK(SampleBattles);

void ShippedRosterBattles(benchmark::State& state) {
    const Roster roster = Roster::Parse(Testing::ReadResource("Data/Roster.json"));
    SeededRandom random(1);
    std::vector<Testing::Matchup> matchups;
    for (int level = 1; level <= MatchupCount; ++level) {
        // Draws with replacement, so one fighter can appear twice in a squad or on both sides. The
        // fixed seed of 1 and the order of the calls, squad before enemies, keep the matchups the
        // same from run to run.
        const auto draw = [&] {
            const int index = random.Next(static_cast<int>(roster.Characters.size()));
            return Progression::Apply(roster.Characters[index], Progression::AtLevel(level));
        };
        Testing::Matchup& matchup = matchups.emplace_back();
        std::generate_n(std::back_inserter(matchup.Squad), MaxSquadSize, draw);
        std::generate_n(std::back_inserter(matchup.Enemies), MaxSquadSize, draw);
    }
    FightAll(state, matchups);
}
BENCHMARK(ShippedRosterBattles);

} // namespace
} // namespace Quenvarrith
