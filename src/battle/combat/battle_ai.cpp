/*
 * Chooses and plays moves for whichever fighter the engine says is next, until it offers no more.
 * A turn goes from awakening to ability to target, and the engine carries out each decision. Ties
 * go to the earlier ability or candidate, so equal states give equal moves.
 */
#include "battle/combat/battle_ai.h"

namespace Quenvarrith::BattleAI {
namespace {

/// The first usable ability of the highest slot, or -1.
int BestAbility(const Combatant& fighter) {
    const std::vector<AbilityDefinition>& abilities = fighter.Definition.Abilities;
    int best = -1;
    for (int i = 0; i < fighter.AbilityCount(); ++i)
        if (fighter.CanUse(i) && (best < 0 || abilities[i].Slot > abilities[best].Slot))
            best = i;
    return best;
}

// A duelist's single-enemy ability considers only challenged candidates, if there are any;
// otherwise the whole list counts.
const Combatant* BestTarget(const BattleEngine& engine, const Combatant& fighter, const AbilityDefinition& ability) {
    const FighterList candidates = engine.GetValidTargets(fighter, ability);
    FighterList challenged;
    if (fighter.Definition.Duelist && ability.Targeting == Targeting::Enemy)
        for (const Combatant* candidate : candidates)
            if (candidate->Has(StatusType::Challenged))
                challenged.Add(candidate);
    return Weakest(challenged.empty() ? candidates : challenged);
}

} // namespace

void TakeTurn(BattleEngine& engine, const Combatant& fighter, bool mayAwaken) {
    if (mayAwaken && engine.CanAwaken(fighter))
        engine.Awaken(fighter);
    // Chosen after the awakening, so that it is judged on the fighter's state as it is now.
    const int index = BestAbility(fighter);
    // With nothing usable the index is -1, which must not reach Ability; the engine then gets -1
    // and a null target.
    engine.UseAbility(fighter, index, index < 0 ? nullptr : BestTarget(engine, fighter, fighter.Ability(index)));
}

void PlayOut(BattleEngine& engine, bool playerMayAwaken) {
    while (const Combatant* fighter = engine.AdvanceToNextTurn())
        TakeTurn(engine, *fighter, playerMayAwaken || fighter->Team != 0);
}

const Combatant* Weakest(const FighterList& candidates) {
    const Combatant* weakest = nullptr;
    for (const Combatant* candidate : candidates)
        if (!weakest || candidate->HealthFraction() < weakest->HealthFraction())
            weakest = candidate;
    return weakest;
}

} // namespace Quenvarrith::BattleAI
