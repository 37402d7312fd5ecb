/*
 * Applies a fight's rules to the squad being built for it. The constructor sorts the pool by
 * power, filters it into those who may enter, and loads the last team from these. Later edits
 * change the team alone, so who is allowed stays as it was at the start, while power and progress
 * are worked out anew at each call.
 */
#include "ui/pages/squad/squad_draft.h"

#include "battle/growth/progression.h"
#include "battle/support/numeric.h"
#include "ui/shell/services/game_data.h"
#include "ui/shell/services/last_squads.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

bool MayEnter(const Challenge& fight, const CharacterDefinition& fighter) {
    const bool isKnockedOut = fight.Health && fight.Health(fighter) <= 0;
    const bool isResting = fight.Rest && fight.Rest(fighter).Ticks != 0;
    const bool isOutsider = fight.OnlyTeam && fighter.Faction != *fight.OnlyTeam;
    // An unset Barred equals no lineage, so a fight without that rule bars nobody by it.
    return fight.Barred != fighter.Lineage && !isKnockedOut && !isResting && !isOutsider;
}

} // namespace

// The pool's initialiser reads the fight, so the fight must stay declared before the pool.
SquadDraft::SquadDraft(Challenge challenge)
    : fight(std::move(challenge)), pool(fight.AnyFighter ? GameData::Released() : GameData::Owned()) {
    // Equal powers keep the order they came in. Sorting before the filter gives the allowed
    // fighters the same order.
    std::stable_sort(pool.begin(), pool.end(), [this](auto* a, auto* b) { return PowerOf(*a) > PowerOf(*b); });
    for (const CharacterDefinition* fighter : pool)
        if (MayEnter(fight, *fighter))
            allowed.push_back(fighter);
    team = LastSquads::LoadTeam(fight.TeamKey, allowed);
}

FighterProgress SquadDraft::ProgressOf(const CharacterDefinition& fighter) const {
    return fight.Upgrades ? fight.Upgrades(fighter.Id) : GameData::Progress().For(fighter.Id);
}

int SquadDraft::PowerOf(const CharacterDefinition& fighter) const {
    return Progression::Power(fighter, ProgressOf(fighter));
}

// The sum stops at the limit of int instead of overflowing.
int SquadDraft::PowerOf(const Lineup& fighters) const {
    int power = 0;
    for (const CharacterDefinition* fighter : fighters)
        power = SaturatingAdd(power, PowerOf(*fighter));
    return power;
}

int SquadDraft::StatPower() const {
    int power = 0;
    for (const CharacterDefinition* member : team)
        power = SaturatingAdd(power, Progression::StatPower(Progression::Apply(*member, ProgressOf(*member))));
    return power;
}

// A member can be taken out even when the squad is full; a newcomer needs both permission and a
// free place.
bool SquadDraft::CanToggle(const CharacterDefinition& fighter) const {
    return Holds(team, &fighter) || (Allows(fighter) && std::ssize(team) < MaxSquadSize);
}

// Rules that are not set pass by themselves: a NeedsCount of 0 is met by a count of 0. An empty
// team is never ready.
bool SquadDraft::IsReady() const {
    const auto hasLineage = [this](auto* member) { return member->Lineage == fight.Needs; };
    const auto isOfTeam = [this](auto* member) { return member->Faction == fight.NeedsTeam; };
    return !team.empty() && (!fight.Needs || std::any_of(team.begin(), team.end(), hasLineage)) &&
           std::count_if(team.begin(), team.end(), isOfTeam) >= fight.NeedsCount;
}

void SquadDraft::Toggle(const CharacterDefinition& fighter) {
    // Qualified, because the plain name would find this method and not the free function.
    Quenvarrith::Toggle(team, &fighter);
}

// Of five fighters with two who may not enter, the team becomes the other three and the result is
// 2.
int SquadDraft::Use(const Lineup& fighters) {
    team = fighters;
    return static_cast<int>(std::erase_if(team, [this](auto* fighter) { return !Allows(*fighter); }));
}

} // namespace Quenvarrith
