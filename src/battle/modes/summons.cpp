/*
 * Turns summon stones into scales for a random fighter the player owns. Roll only draws a result
 * from a seed, and PayAndSummon takes the stones and hands the result out. It does not check the
 * balance itself, so Summon and SummonAll do that before each call.
 */
#include "battle/modes/summons.h"

#include "battle/content/character_definition.h"
#include "battle/modes/achievements.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/seeded_random.h"

namespace Quenvarrith {
namespace {

SummonResult PayAndSummon(PlayerProgress& progress, const std::vector<const CharacterDefinition*>& owned, int seed) {
    // Rolls before paying, because Roll throws when no fighter is owned and the stones must then
    // stay.
    SummonResult result = Summons::Roll(owned, seed);
    progress.SummonStones -= Summons::Cost;
    result.EmberCores = progress.GiveScales(result.FighterId, result.Scales);
    progress.CountTotal(Achievements::Summons, 1);
    return result;
}

} // namespace

SummonResult Summons::Roll(const std::vector<const CharacterDefinition*>& fighters, int seed) {
    if (fighters.empty())
        throw InvalidOperation("There is no fighter to summon scales for.");
    SeededRandom random(seed);
    const CharacterDefinition* fighter = fighters[random.Next(static_cast<int>(fighters.size()))];
    std::size_t outcome = 0;
    // Takes each chance off the roll until the rest fits. With chances of 70, 25 and 5, a roll of
    // 80 leaves 10 and lands on the second. The chances must add up to at least 100, or the index
    // would run off the end.
    for (int percent = random.Next(100); percent >= Chances[outcome]; ++outcome)
        percent -= Chances[outcome];
    return {.FighterId = fighter->Id, .Scales = Amounts[outcome]};
}

std::optional<SummonResult> PlayerProgress::Summon(const Roster& roster, int seed) {
    if (SummonStones < Summons::Cost)
        return std::nullopt;
    return PayAndSummon(*this, Owned(roster), seed);
}

std::optional<std::vector<SummonResult>> PlayerProgress::SummonAll(const Roster& roster, int seed) {
    if (SummonStones < Summons::Cost)
        return std::nullopt;
    const std::vector<const CharacterDefinition*> owned = Owned(roster);
    // Gives each summon a seed of its own; reusing `seed` would repeat the same draw.
    SeededRandom seeds(seed);
    std::vector<SummonResult> results;
    // Stops at MostAtOnce or when the stones run short. The check above means there is at least
    // one result.
    while (results.size() < Summons::MostAtOnce && SummonStones >= Summons::Cost)
        results.push_back(PayAndSummon(*this, owned, seeds.Next()));
    return results;
}

} // namespace Quenvarrith
