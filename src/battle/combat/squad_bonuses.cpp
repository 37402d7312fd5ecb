/*
 * Counts the members of a squad that share a lineage, race or faction, and turns those counts into
 * bonuses and a team. The counting and copying helpers take a pointer to the field to compare, so
 * one pair of templates serves all the traits. `Bonds::For` puts their results together into a
 * list of bonds and kinships. The faction circle is an array read with wrap-around, from which
 * both directions of the match-ups follow. Nothing here keeps state: each result depends on the
 * arguments and the constant tables.
 */
#include "battle/combat/squad_bonuses.h"

#include <algorithm>
#include <iterator>

namespace Quenvarrith {
namespace {

struct BondStrengths {
    float OfPair;
    float OfFull;
};

// Rows are found by the number of the lineage, so they must stay in the order of the enum.
constexpr std::array<BondStrengths, LineageCount> StrengthsByLineage = {{
    {0.2f, 0.25f}, // Ember: damage.
    {0.15f, 0.2f}, // Stone: health.
    {0.6f, 1.0f},  // Tide: healing given.
    {0.2f, 0.35f}, // Storm: damage to all enemies.
    {0.2f, 0.25f}, // Void: damage to the debuffed.
}};

template <class Trait>
int CountWith(const std::vector<CharacterDefinition>& squad, Trait CharacterDefinition::*field, Trait value) {
    return static_cast<int>(std::count_if(squad.begin(), squad.end(),
                                          [&](const CharacterDefinition& member) { return member.*field == value; }));
}

// The members are copied, in squad order, so the result does not depend on the squad living on.
template <class Trait>
std::vector<CharacterDefinition> MembersWith(const std::vector<CharacterDefinition>& squad,
                                             Trait CharacterDefinition::*field, Trait value) {
    std::vector<CharacterDefinition> members;
    std::copy_if(squad.begin(), squad.end(), std::back_inserter(members),
                 [&](const CharacterDefinition& member) { return member.*field == value; });
    return members;
}

/// Two neighbours in the circle, the first of them `steps` after the faction.
std::vector<Faction> PairInCircle(Faction faction, std::size_t steps) {
    using TeamCircle::Order;
    // A faction outside the circle, such as `None`, is not found and gets an empty list.
    const std::size_t place = std::find(Order.begin(), Order.end(), faction) - Order.begin();
    if (place == Order.size())
        return {};
    // The remainder closes the circle. Hollow stands at 1 of six: one step gives places 2 and 3,
    // and four steps give places 5 and 0.
    return {Order[(place + steps) % Order.size()], Order[(place + steps + 1) % Order.size()]};
}

} // namespace

float Bonds::Strength(Lineage lineage, int count) {
    const auto index = static_cast<std::size_t>(lineage);
    // A negative lineage turns into a huge index in the cast, so this one comparison refuses it as
    // well.
    if (count < Pair || index >= StrengthsByLineage.size())
        return 0;
    // Two Ember members give 0.2, and three or more give 0.25.
    return count < Full ? StrengthsByLineage[index].OfPair : StrengthsByLineage[index].OfFull;
}

int Bonds::LineageCount(const std::vector<CharacterDefinition>& squad, Lineage lineage) {
    return CountWith(squad, &CharacterDefinition::Lineage, lineage);
}

bool Bonds::HasKin(const std::vector<CharacterDefinition>& squad, Race race) {
    return CountWith(squad, &CharacterDefinition::Race, race) >= Pair;
}

std::vector<SquadBonus> Bonds::For(const std::vector<CharacterDefinition>& squad) {
    std::vector<SquadBonus> bonuses;
    // The constant needs its full name here, because the function `Bonds::LineageCount` hides it
    // in this scope.
    for (int number = 0; number < Quenvarrith::LineageCount; ++number) {
        const auto lineage = static_cast<Lineage>(number);
        if (const int count = LineageCount(squad, lineage); count >= Pair)
            bonuses.push_back({.Lineage = lineage,
                               .Count = count,
                               .Strength = Strength(lineage, count),
                               .Members = MembersWith(squad, &CharacterDefinition::Lineage, lineage)});
    }
    for (int number = 0; number < RaceCount; ++number) {
        const auto race = static_cast<Race>(number);
        // A kinship leaves `Strength` at 0 and `Lineage` at its default, so readers have to look
        // at `Kinship` before either.
        if (const int count = CountWith(squad, &CharacterDefinition::Race, race); count >= Pair)
            bonuses.push_back({.Kinship = true,
                               .Race = race,
                               .Count = count,
                               .Members = MembersWith(squad, &CharacterDefinition::Race, race)});
    }
    return bonuses;
}

std::vector<Faction> TeamCircle::Beats(Faction faction) {
    return PairInCircle(faction, 1);
}

// Going on by all but two steps lands on the two factions just before this one. With six in the
// circle, the one directly opposite is in neither list.
std::vector<Faction> TeamCircle::LosesTo(Faction faction) {
    return PairInCircle(faction, Order.size() - 2);
}

Faction TeamCircle::TeamOf(const std::vector<CharacterDefinition>& squad) {
    Faction team = Faction::None;
    // Starting at 1 means that a single member never makes a team.
    int most = 1;
    for (const Faction faction : Order) {
        const int count = CountWith(squad, &CharacterDefinition::Faction, faction);
        // A tie with the highest count so far takes the team away, and a later, higher count can
        // still win it: counts of 2, 2 and 3 end with the third faction.
        if (count >= most)
            team = count > most ? faction : Faction::None;
        most = std::max(most, count);
    }
    return team;
}

} // namespace Quenvarrith
