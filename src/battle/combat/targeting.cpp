// Whom an ability may be aimed at, and whom each of its effects reaches.
#include "battle/combat/battle_engine.h"

namespace Quenvarrith {
namespace {

// The list points into `side` and keeps its order, so it holds only as long as those combatants
// stay where they are.
template <class Test>
FighterList LivingWhere(std::span<const Combatant> side, Test test) {
    FighterList fighters;
    for (const Combatant& fighter : side)
        if (fighter.IsAlive() && test(fighter))
            fighters.Add(&fighter);
    return fighters;
}

// Null gives an empty list, so an ability without a chosen target reaches nobody.
FighterList Only(const Combatant* fighter) {
    FighterList fighters;
    if (fighter)
        fighters.Add(fighter);
    return fighters;
}

// Keeps the order of both lists. Callers pass lists that share no fighter, so nobody is reached
// twice.
FighterList Joined(FighterList first, const FighterList& second) {
    for (const Combatant* fighter : second)
        first.Add(fighter);
    return first;
}

/// Compares the shares exactly, unlike the computer's choice of a target.
const Combatant* MostHurt(const FighterList& fighters) {
    // Cross-multiplying avoids rounding: 30 of 100 against 45 of 200 compares 6000 with 4500, so
    // the second is more hurt. This needs a positive MaxHealth. Of equal shares the first in the
    // list wins.
    const auto most = std::min_element(fighters.begin(), fighters.end(), [](const Combatant* a, const Combatant* b) {
        return std::int64_t{a->Health} * b->MaxHealth < std::int64_t{b->Health} * a->MaxHealth;
    });
    // With nobody in the list min_element returns end(), which must not be dereferenced.
    return most == fighters.end() ? nullptr : *most;
}

} // namespace

FighterList BattleEngine::Living(int team) const {
    return LivingWhere(Side(team), [](const Combatant&) { return true; });
}

FighterList BattleEngine::TeamAllies(const Combatant& fighter) const {
    const Faction faction = fighter.Definition.Faction;
    // Fighters without a faction form no team; without this check they would all count as each
    // other's allies.
    if (faction == Faction::None)
        return {};
    return LivingWhere(Side(fighter.Team),
                       [&](const Combatant& ally) { return &ally != &fighter && ally.Definition.Faction == faction; });
}

// Only a challenge laid on the chosen target counts; one that reaches its targets by another rule
// does not free a duelist from taunts.
bool BattleEngine::Challenges(const AbilityDefinition& ability) {
    return std::any_of(ability.Effects.begin(), ability.Effects.end(), [](const AbilityEffect& effect) {
        return effect.Kind == EffectKind::ApplyStatus && effect.Status == StatusType::Challenged &&
               effect.Target == EffectTarget::Chosen;
    });
}

FighterList BattleEngine::GetValidTargets(const Combatant& fighter, const AbilityDefinition& ability) const {
    if (ability.Targeting == Targeting::None)
        return {};
    if (ability.Targeting == Targeting::Ally)
        return Living(fighter.Team);

    // Teams are numbered 0 and 1, so this gives the other side.
    const int enemyTeam = 1 - fighter.Team;
    const bool duelist = fighter.Definition.Duelist;
    const FighterList taunting =
        LivingWhere(Side(enemyTeam), [](const Combatant& enemy) { return enemy.Has(StatusType::Taunt); });
    // A duelist may aim a challenge past a taunt; anybody else must go through the taunting
    // enemies while one lives.
    if (taunting.empty() || (duelist && Challenges(ability)))
        return Living(enemyTeam);
    if (!duelist)
        return taunting;
    // The order matters: of equally weak targets the computer takes the first.
    return Joined(taunting, LivingWhere(Side(enemyTeam), [](const Combatant& enemy) {
                      return enemy.Has(StatusType::Challenged) && !enemy.Has(StatusType::Taunt);
                  }));
}

FighterList BattleEngine::Recipients(const Combatant& actor, EffectTarget target, const Combatant* chosen) const {
    // Chosen and Self are passed on without asking whether the fighter still lives; the other
    // cases start from living fighters, apart from the actor in Team.
    switch (target) {
    case EffectTarget::Chosen: return Only(chosen);
    case EffectTarget::Self: return Only(&actor);
    case EffectTarget::AllEnemies: return Living(1 - actor.Team);
    case EffectTarget::AllAllies: return Living(actor.Team);
    case EffectTarget::TeamAllies: return TeamAllies(actor);
    // TeamAllies leaves the actor out, so joining adds them once, in front. An actor without a
    // faction stands alone here.
    case EffectTarget::Team: return Joined(Only(&actor), TeamAllies(actor));
    case EffectTarget::MostHurtAlly: return Only(MostHurt(Living(actor.Team)));
    }
    return {};
}

} // namespace Quenvarrith
