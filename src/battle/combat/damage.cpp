// Hits, and all that follows from them up to the end of the battle.
#include "battle/combat/battle_engine.h"

#include "battle/combat/squad_bonuses.h"

namespace Quenvarrith {

// Both sides are rounded to float, so a sum and a literal that look equal may differ in the last
// bit. The build stops if they do.
static_assert(1 + BattleEngine::ChallengeDamage == 1.3f, "The server multiplies by exactly this.");

// The order matters. Lifesteal comes before Thorns, so the attacker heals before the reflected
// damage can fell it. A target felled by the hit has lost its statuses in KnockOut, and so neither
// reflects nor counters. Lifesteal, Thorns and the returned amount count the whole hit, including
// what a shield absorbed.
int BattleEngine::Attack(Combatant& attacker, Combatant& target, float multiplier) {
    const Hit hit = RollHit(attacker, target, multiplier);
    TakeDamage(&attacker, target, hit);
    if (attacker.Definition.Race == Race::Hollow && attacker.Health < attacker.MaxHealth)
        Heal(&attacker, attacker,
             Truncate(RaceTraits::HollowLifestealFor(attacker.Kin) * static_cast<float>(hit.Amount)));
    if (target.IsAlive() && target.Definition.Grit && target.IsEnemyOf(attacker))
        GiveGrit(target, target, 1);
    if (target.Has(StatusType::Thorns))
        ReflectThorns(target, attacker, hit.Amount);
    if (target.Has(StatusType::Counter) && target.IsAlive() && target.IsEnemyOf(attacker))
        QueueCounter(target, attacker);
    return hit.Amount;
}

BattleEngine::Hit BattleEngine::RollHit(const Combatant& attacker, const Combatant& target, float multiplier) {
    const CharacterDefinition& striker = attacker.Definition;
    float damage = attacker.EffectiveDamage() * multiplier;
    if (striker.Lineage == Lineage::Void && target.HasDebuff())
        damage *= attacker.Bond + 1;
    if (striker.Duelist && target.IsEnemyOf(attacker) && target.Has(StatusType::Challenged))
        damage *= 1 + ChallengeDamage;
    // Turn 200 is still normal; turn 201 deals 1.1 times the damage and turn 210 twice.
    if (turnCount > SuddenDeathTurn)
        damage *= static_cast<float>(turnCount - SuddenDeathTurn) * SuddenDeathRamp + 1;
    // Drawn for each hit, even at a chance of 0, so the number of draws does not depend on the
    // stats.
    const bool crit = random.Next(100) < striker.Stats.CritChance;
    if (crit)
        damage *= static_cast<float>(striker.Stats.CritDamage) / 100;
    // Armor of 1000 halves the damage: 200 damage at multiplier 1.5 with a 150 percent crit is
    // 450, and 225 gets through.
    damage *= ArmorScale / (target.EffectiveArmor() + ArmorScale);
    if (target.Definition.Race == Race::Vharn)
        damage *= RaceTraits::VharnDamageTakenFor(target.Kin);
    return {.Amount = std::max(1, Truncate(damage)), .Crit = crit};
}

// Goes straight to TakeDamage and not through Attack, so a reflected hit ignores armor, cannot
// crit and sets off no Thorns or counterattack in turn. A hit of 2 would reflect 0.6, which is
// raised to 1.
void BattleEngine::ReflectThorns(Combatant& holder, Combatant& attacker, int amount) {
    const int reflected = std::max(1, Truncate(static_cast<float>(amount) * ThornsReflect));
    TakeDamage(&holder, attacker, {.Amount = reflected, .Reflected = true});
    if (holder.Definition.Hunger && holder.IsAlive() && !winner) {
        Heal(&holder, holder, Truncate(static_cast<float>(reflected) * LeechShare));
        GiveHunger(holder, holder, 1);
    }
}

// The shield pays first: a hit of 50 on a shield of 30 costs 20 health. At 200 maximum health that
// loss adds 20 * 40 / 200 = 4 awakening.
void BattleEngine::TakeDamage(Combatant* source, Combatant& target, Hit hit) {
    const int absorbed = std::min(target.Shield, hit.Amount);
    const int lost = hit.Amount - absorbed;
    target.Shield -= absorbed;
    target.Health = std::max(0, SaturatingSubtract(target.Health, lost));
    Emit({.Kind = BattleEventKind::Damaged,
          .Source = source,
          .Target = &target,
          .Amount = hit.Amount,
          .Absorbed = absorbed,
          .Crit = hit.Crit,
          .Reflected = hit.Reflected});
    if (!target.IsAlive()) {
        KnockOut(source, target);
        return;
    }
    GainAwakening(target, static_cast<float>(lost) * AwakeningPerHealthLost / static_cast<float>(target.MaxHealth));
    // Exactly half does not count: 50 of 100 is not below, 49 is. The flag keeps the fighter from
    // being listed again while it stays set, and the 64-bit product cannot overflow.
    if (!target.WasBelowHalf && 2 * std::int64_t{target.Health} < target.MaxHealth) {
        target.WasBelowHalf = true;
        belowHalf.Add(&target);
    }
}

void BattleEngine::KnockOut(Combatant* source, Combatant& target) {
    const bool byEnemy = source && source->IsEnemyOf(target);
    // Read before the statuses are cleared, as is HealBlock below; afterwards both would be lost.
    const bool wasChallenged = target.Has(StatusType::Challenged);
    if (byEnemy)
        ++knockouts;
    target.CannotRestore |= target.Has(StatusType::HealBlock);
    target.Shield = target.Grit = target.Hunger = target.AwakenedTurnsLeft = 0;
    target.Effects.Clear();
    Emit({.Kind = BattleEventKind::Defeated, .Target = &target});

    const int otherTeam = 1 - target.Team;
    if (Living(target.Team).empty()) {
        // Set before the event, so a listener already sees the winner. The return skips Hunger and
        // Victory once the battle is decided.
        winner = otherTeam;
        Emit({.Kind = BattleEventKind::BattleEnded, .Team = otherTeam});
        return;
    }
    // Does not depend on who dealt the blow, so a death without a source, as by Bleed, counts too.
    for (Combatant& fighter : sides[otherTeam])
        GiveHunger(fighter, fighter, 1);
    if (wasChallenged && byEnemy && source->IsAlive() && source->Definition.Duelist)
        Victory(*source, target.Team);
}

void BattleEngine::Victory(Combatant& duelist, int enemyTeam) {
    Emit({.Kind = BattleEventKind::Victory, .Source = &duelist});
    MoveTurnMeter(duelist, duelist, VictoryMeter);
    Heal(&duelist, duelist, duelist.HealthShare(VictoryHeal));
    const FighterList enemies = Living(enemyTeam);
    // Compares points, not shares: 300 of 3000 goes before 400 of 400. Among equals the first in
    // the list is taken.
    const auto next = std::min_element(enemies.begin(), enemies.end(),
                                       [](const Combatant* a, const Combatant* b) { return a->Health < b->Health; });
    if (next != enemies.end())
        ApplyStatus(duelist, Mutable(**next), AbilityEffect::Apply(StatusType::Challenged, 1), 0);
}

} // namespace Quenvarrith
