// The two moves of the fighter whose turn it is.
#include "battle/combat/battle_engine.h"

#include "battle/combat/choice.h"
#include "battle/support/errors.h"

namespace Quenvarrith {

// Fighters are compared by address, so a copy of the current fighter does not pass.
bool BattleEngine::CanAwaken(const Combatant& fighter) const {
    return &fighter == current && !fighter.IsAwakened() && fighter.Awakening >= Combatant::AwakeningFull;
}

void BattleEngine::Awaken(const Combatant& fighter) {
    if (!CanAwaken(fighter))
        throw InvalidOperation(fighter.Name() + " cannot awaken right now.");
    // `CanAwaken` has shown that `fighter` is `*current`, which gives access to the same fighter
    // without const.
    Combatant& actor = *current;
    actor.AwakenedTurnsLeft = AwakenedTurns;
    // Choices are recorded for team 0 alone. The flag waits here until `UseAbility` stores it with
    // the ability chosen in the same turn.
    if (actor.Team == 0)
        awakenedThisTurn = true;
    for (int i = 0; i < actor.AbilityCount(); ++i)
        actor.Energy[i] = actor.EnergyCost(i);
    Emit({.Kind = BattleEventKind::Awakened, .Source = &actor});
}

// All checks come before the first change, so a refused move leaves the battle as it was.
void BattleEngine::UseAbility(const Combatant& fighter, int abilityIndex, const Combatant* target) {
    if (&fighter != current)
        throw InvalidOperation("It is not " + fighter.Name() + "'s turn.");
    if (!fighter.CanUse(abilityIndex))
        throw InvalidOperation("Ability is not available.");
    const AbilityDefinition& ability = fighter.Ability(abilityIndex);
    // A target passed to an ability that takes none is dropped, so neither the recorded choice nor
    // the effects see it.
    if (ability.Targeting == Targeting::None)
        target = nullptr;
    else if (!GetValidTargets(fighter, ability).Contains(target))
        throw InvalidOperation("Invalid target.");

    Combatant& actor = *current;
    if (actor.Team == 0) {
        choices.push_back(BattleReplay::Choice(abilityIndex, target ? target->Index : -1, awakenedThisTurn));
        awakenedThisTurn = false;
    }
    Emit({.Kind = BattleEventKind::AbilityUsed, .Source = &actor, .Target = target, .Ability = &ability});
    Resolve(actor, ability, target ? &Mutable(*target) : nullptr, EffectWhen::Start);
    GainAwakening(actor, AwakeningPerAction);
    // This comes before the reactions, so energy they give to this ability is kept.
    actor.Energy[abilityIndex] = 0; // Along with any that the ability gave itself.
    RunReactions();
    EndTurn(actor);
    // `current` must still name the actor while reactions run, as `ApplyStatus` compares with it
    // to mark statuses fresh. Once null, it makes both moves refuse any fighter.
    current = nullptr;
}

} // namespace Quenvarrith
