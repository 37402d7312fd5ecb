// What an action sets off: assists, counterattacks and triggered passives.
#include "battle/combat/battle_engine.h"

#include "battle/support/errors.h"

namespace Quenvarrith {
namespace {

/// The basic attack with which the fighter could join in now, or null.
const AbilityDefinition* ReactionAbility(const Combatant& fighter) {
    // A negative index means that the fighter has no basic attack. `React` asks again when the
    // reaction's turn comes, because a stun may have landed since it was queued.
    const int basic = fighter.BasicIndex();
    if (basic < 0 || fighter.Has(StatusType::Stun))
        return nullptr;
    const AbilityDefinition& ability = fighter.Ability(basic);
    return ability.Targeting == Targeting::Enemy ? &ability : nullptr;
}

} // namespace

bool BattleEngine::IsQueued(const Combatant& fighter, Reaction kind) const {
    return std::any_of(reactions.begin(), reactions.end(),
                       [&](const QueuedReaction& queued) { return queued.Actor == &fighter && queued.Kind == kind; });
}

// Allies already waiting to assist or counter are passed over. Drawing takes the ally off the
// candidates, so none is called twice: with a count of 2 and three candidates there are two draws,
// the second among the two left.
void BattleEngine::CallAssists(const Combatant& actor, Combatant& target, int count) {
    FighterList candidates;
    for (const Combatant* ally : TeamAllies(actor))
        if (ReactionAbility(*ally) && !IsQueued(*ally, Reaction::Assist) && !IsQueued(*ally, Reaction::Counter))
            candidates.Add(ally);
    for (int i = 0; i < count && !candidates.empty(); ++i)
        reactions.Add({&Mutable(*candidates.Take(Pick(candidates.size()))), &target, Reaction::Assist});
}

// Nothing is queued while `reacting` is set, so a hit dealt by a counter or an assist is not
// countered in turn. A holder struck several times by one ability still waits with a single
// counter.
void BattleEngine::QueueCounter(Combatant& holder, Combatant& attacker) {
    if (!reacting && !IsQueued(holder, Reaction::Counter))
        reactions.Add({&holder, &attacker, Reaction::Counter});
}

// Passives set off by the last action run before the next queued reaction, and the loop starts
// over after each one because it may have set off more. Reactions go in the order they were
// queued.
void BattleEngine::RunReactions() {
    reactionResolutions = 0;
    while (true) {
        RunBelowHalf();
        RunChallenged();
        // Once the battle is won the waiting reactions are dropped, which also ends the loop.
        if (winner)
            reactions.Clear();
        if (reactions.empty())
            return;
        React(reactions.Take(0));
    }
}

void BattleEngine::RunBelowHalf() {
    while (!belowHalf.empty()) {
        // The fighter leaves the list before its passives run, so any entry they add is handled by
        // this same loop. After a win the list is still emptied, just without effect.
        Combatant& fighter = *belowHalf.Take(0);
        if (!winner && fighter.IsAlive())
            RunPassives(fighter, nullptr, EffectWhen::BelowHalf);
    }
}

void BattleEngine::RunChallenged() {
    while (!challengedNow.empty()) {
        Combatant& fighter = *challengedNow.Take(0);
        // The owners of the passives are found from the challenged fighter's point of view, and
        // that fighter is handed to them as the chosen one.
        if (!winner && fighter.IsAlive())
            for (const Combatant* owner : Recipients(fighter, EffectTarget::Team, nullptr))
                RunPassives(Mutable(*owner), &fighter, EffectWhen::Challenged);
    }
}

void BattleEngine::React(const QueuedReaction& reaction) {
    Combatant& actor = *reaction.Actor;
    const AbilityDefinition* ability = ReactionAbility(actor);
    // Things may have changed since the reaction was queued: if either fighter has fallen or the
    // actor can no longer attack, it lapses without an event.
    if (!ability || !actor.IsAlive() || !reaction.Chosen->IsAlive())
        return;

    // While this is set, `QueueCounter` and assist effects add nothing to the queue.
    reacting = true;
    Emit({.Kind = BattleEventKind::AbilityUsed,
          .Reaction = reaction.Kind,
          .Source = &actor,
          .Target = reaction.Chosen,
          .Ability = ability});
    ResolveInReaction(actor, *ability, reaction.Chosen, EffectWhen::Start);
    if (actor.IsAlive() && !winner) {
        ChangeCombo(actor, 1);
        if (reaction.Kind == Reaction::Counter)
            RunCounterPassives(actor);
    }
    reacting = false;
}

// The counterattacker's own passives run, and those of living teammates who share its faction.
// `Faction::None` is not a shared faction, so two fighters without one do not set each other off.
void BattleEngine::RunCounterPassives(Combatant& counterAttacker) {
    const Faction faction = counterAttacker.Definition.Faction;
    for (Combatant& owner : sides[counterAttacker.Team]) {
        const bool sameFaction = faction != Faction::None && owner.Definition.Faction == faction;
        if (owner.IsAlive() && (&owner == &counterAttacker || sameFaction))
            RunPassives(owner, &counterAttacker, EffectWhen::Counterattack);
    }
}

// Each passive is resolved whatever its trigger, and `Applies` then drops the effects meant for
// another moment. Passives with no matching effect therefore count towards the limit on
// resolutions too.
void BattleEngine::RunPassives(Combatant& owner, Combatant* chosen, EffectWhen trigger) {
    for (const AbilityDefinition& ability : owner.Definition.Abilities)
        if (ability.Slot == AbilitySlot::Passive)
            ResolveInReaction(owner, ability, chosen, trigger);
}

void BattleEngine::ResolveInReaction(Combatant& actor, const AbilityDefinition& ability, Combatant* chosen,
                                     EffectWhen trigger) {
    // The count runs on from the last reset in `RunReactions`, so it bounds a whole chain and not
    // a single reaction.
    if (++reactionResolutions > MaxReactionResolutions)
        throw InvalidOperation("The reactions of this battle set each other off without end.");
    Resolve(actor, ability, chosen, trigger);
}

} // namespace Quenvarrith
