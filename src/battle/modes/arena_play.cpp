// The player's side of the arena: attacks, the defence squad, ranks seen and payouts.
#include "battle/content/arena.h"
#include "battle/content/roster.h"
#include "battle/growth/progression.h"
#include "battle/modes/dailies.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/numeric.h"

#include <algorithm>

namespace Quenvarrith {

// The squad comes through DefenseSquad, so a defender who has set no defence still fields the
// strongest fighters owned.
ArenaFight Arena::PlayerFight(std::string holder, std::string name, int rank, PlayerProgress& defender,
                              const Roster& roster) {
    ArenaFight fight{std::move(holder), std::move(name), rank, {}};
    for (const std::string& id : defender.DefenseSquad(roster))
        fight.Squad.push_back(defender.For(id));
    return fight;
}

int PlayerProgress::ArenaAttacksLeft() const {
    // The saturating subtraction and the clamp keep the result from 0 to AttacksPerDay even if the
    // stored count is negative or too high.
    return std::clamp(SaturatingSubtract(Arena::AttacksPerDay, ArenaAttacks), 0, Arena::AttacksPerDay);
}

bool PlayerProgress::CanAttackArena(GameTime now) const {
    return ArenaAttacksLeft() > 0 && now >= ArenaReadyAt;
}

bool PlayerProgress::StartArenaFight(const Quenvarrith::ArenaFight& fight, GameTime now) {
    if (fight.Squad.empty() || !CanAttackArena(now))
        return false;
    // The attack and the cooldown are spent at the start, so abandoning a fight does not give them
    // back.
    ++ArenaAttacks;
    ArenaReadyAt = now + Arena::Cooldown;
    ArenaFight = fight;
    return true;
}

void PlayerProgress::CompleteArena(bool won, const Ids& squad) {
    if (!ArenaFight)
        throw InvalidOperation("There is no arena fight to complete.");
    // Runs before the fight is cleared, so a check that throws leaves the fight open.
    CheckSquad(squad);
    ArenaFight.reset();
    if (won)
        CountDaily(Dailies::ArenaWins, 1);
}

bool PlayerProgress::SetDefense(const Roster& roster, const Ids& squad) {
    // A count of exactly 1 rules out duplicates: in a squad of a, a, b, the id a counts 2 and the
    // squad is refused. An empty squad passes this test.
    const auto knownAndSingle = [&](const std::string& id) {
        return roster.Find(id) && std::count(squad.begin(), squad.end(), id) == 1;
    };
    if (squad.size() > MaxSquadSize || !std::all_of(squad.begin(), squad.end(), knownAndSingle) || !SquadAllowed(squad))
        return false;
    ArenaDefense = squad;
    return true;
}

// The saved defence is filtered on reading, since its fighters may no longer be known or owned.
// Gaps are not filled: if one of several is gone, the others defend alone. The strongest squad
// steps in when none remain.
PlayerProgress::Ids PlayerProgress::DefenseSquad(const Roster& roster) {
    Ids squad;
    for (const std::string& id : ArenaDefense)
        if (roster.Find(id) && Owns(id))
            squad.push_back(id);
    return squad.empty() ? StrongestSquad(roster) : squad;
}

PlayerProgress::Ids PlayerProgress::StrongestSquad(const Roster& roster) {
    struct Candidate {
        const CharacterDefinition* Fighter;
        int Power;
    };
    std::vector<Candidate> candidates;
    for (const CharacterDefinition* fighter : Owned(roster))
        candidates.push_back({fighter, Progression::Power(*fighter, For(fighter->Id))});
    // The stable sort keeps fighters of equal power in the order Owned gave them, so ties resolve
    // the same way each time.
    std::stable_sort(candidates.begin(), candidates.end(), [](Candidate a, Candidate b) { return a.Power > b.Power; });

    Ids squad;
    for (std::size_t i = 0; i < candidates.size() && i < MaxSquadSize; ++i)
        squad.push_back(candidates[i].Fighter->Id);
    return squad;
}

void PlayerProgress::SeeArenaRank(int rank) {
    if (rank <= 0)
        return;
    ArenaRank = rank;
    // A best rank of 0 means none yet and needs its own test, as no real rank is below 0. Seeing
    // 10, 25 and then 7 leaves the best at 10, 10 and 7, while ArenaRank follows the latest.
    if (ArenaBestRank == 0 || rank < ArenaBestRank)
        ArenaBestRank = rank;
}

// The paid rank and medals describe the latest payout alone, while ArenaMedals accumulates.
void PlayerProgress::PayArena(int rank, int medals) {
    ArenaPaidMedals = medals;
    ArenaPaidRank = rank;
    Increase(ArenaMedals, medals);
}

} // namespace Quenvarrith
