/*
 * Builds plain fighters and runs a battle engine for rule tests, recording its events along the
 * way. The constructor attaches the recorder and starts the battle; Use then hands the turn to an
 * actor through TurnOf, plays one ability and returns what it caused.
 */
#include "support/battle/bout.h"

namespace Quenvarrith::Testing {

CharacterDefinition Fighter(std::vector<AbilityEffect> basic, std::vector<AbilityEffect> passive) {
    return {.Name = "Kim",
            .Race = Race::Forged,
            .Faction = Faction::Curators,
            .Stats = {1000, 100, 0, 100},
            .Abilities = {Basic(std::move(basic)), Passive(std::move(passive))}};
}

CharacterDefinition With(bool CharacterDefinition::*rule, CharacterDefinition fighter) {
    fighter.*rule = true;
    return fighter;
}

void PrintTo(const Seen& seen, std::ostream* out) {
    *out << "kind " << static_cast<int>(seen.Kind) << " on " << seen.Target << " of " << seen.Amount;
    if (seen.Source != Seen::AnySource)
        *out << " from " << seen.Source;
}

Bout::Bout(std::vector<CharacterDefinition> a, std::vector<CharacterDefinition> b, const CarriedState& carried,
           int seed)
    : Engine(std::move(a), std::move(b), seed, carried, {false, false}) {
    // Attached before Start, so that opening events are recorded too. The handler keeps this
    // pointer, so a Bout has to stay where it was built.
    Engine.OnEvent.Add([this](const BattleEvent& event) {
        const auto index = [](const Combatant* fighter) { return fighter ? fighter->Index : -1; };
        Events.push_back({event.Kind, index(event.Target), event.Amount, index(event.Source)});
        Log.push_back(event);
    });
    Engine.Start();
}

const Combatant* Bout::TurnOf(int index) {
    // Only the named fighter has a filled meter, which puts it ahead of everyone at 0.
    for (const Combatant& fighter : Engine.Combatants())
        (*this)[fighter.Index].TurnMeter = fighter.Index == index ? 999 : 0;
    Events.clear();
    Log.clear();
    return Engine.AdvanceToNextTurn();
}

Story Bout::Use(int actor, int target, int ability) {
    TurnOf(actor);
    Events.clear();
    Log.clear();
    Engine.UseAbility((*this)[actor], ability, target < 0 ? nullptr : &(*this)[target]);
    // Skips the first event, so the ability must have raised at least one.
    return {Events.begin() + 1, Events.end()};
}

} // namespace Quenvarrith::Testing
