// Giving, resisting, stealing and lifting statuses.
#include "battle/combat/battle_engine.h"

#include "battle/combat/squad_bonuses.h"

namespace Quenvarrith {

void BattleEngine::ApplyStatus(const Combatant& source, Combatant& target, const AbilityEffect& effect,
                               float extraChance) {
    const float chance = effect.Chance + extraChance;
    // The draw is made even when the chance is 1 or more, so the number of draws spent here does
    // not depend on the chance.
    if (!(random.NextDouble() < chance))
        return;
    const StatusType status = effect.Status;
    // A challenge skips the resistance roll altogether and first takes the status from the rest of
    // the side.
    if (status == StatusType::Challenged) {
        MoveChallengeTo(source, target);
    } else if (IsDebuff(status) && Resists(source, target, status)) {
        Emit({.Kind = BattleEventKind::StatusResisted, .Source = &source, .Target = &target, .Status = status});
        return;
    }
    const bool fresh = &target == current || &target == starting;
    // `Extend` sets `fresh` on a new status alone, so it is assigned again for one already held. A
    // status renewed for 2 turns in the holder's own turn then still has 2 after that turn ends.
    target.Effects.Extend(status, effect.Duration, fresh).Fresh = fresh;
    Emit({.Kind = BattleEventKind::StatusApplied,
          .Source = &source,
          .Target = &target,
          .Amount = effect.Duration,
          .Status = status});
}

// Immunity is settled without a random draw, and the shrug draws only where the race has a chance
// of it. The order of these checks thus decides which draws later rolls receive.
bool BattleEngine::Resists(const Combatant& source, const Combatant& target, StatusType status) {
    const Race race = target.Definition.Race;
    if (RaceTraits::IsImmune(race, status))
        return true;
    const float shrug = RaceTraits::ShrugChance(race, status, target.Kin);
    if (shrug > 0 && random.NextDouble() < shrug)
        return true;
    // Resist 40 against Focus 25 leaves 15, so a draw below 15 resists. `MaxResistChance` caps the
    // difference however large it grows.
    const int resist = SaturatingSubtract(target.Definition.Stats.Resist, source.Definition.Stats.Focus);
    return random.Next(100) < std::min(MaxResistChance, resist);
}

/// Only one fighter of a side is challenged at a time.
void BattleEngine::MoveChallengeTo(const Combatant& source, Combatant& target) {
    for (Combatant& ally : sides[target.Team]) {
        if (&ally == &target || !ally.Has(StatusType::Challenged))
            continue;
        ally.Effects.Remove(StatusType::Challenged);
        Emit({.Kind = BattleEventKind::StatusExpired, .Target = &ally, .Status = StatusType::Challenged});
    }
    // A challenge from the fighter's own side sets off no passives. The others wait in
    // `challengedNow`, once per fighter, until `RunChallenged` takes them.
    if (source.IsEnemyOf(target) && !challengedNow.Contains(&target))
        challengedNow.Add(&target);
}

bool BattleEngine::StealBuffs(Combatant& actor, Combatant& target) {
    // Working from a copy lets the loop remove buffs from the target as it goes.
    const StatusList::Items buffs = target.Effects.Buffs();
    if (buffs.empty())
        return false;
    for (const StatusEffect& buff : buffs) {
        target.Effects.Remove(buff.Type);
        // The turns left move along with the buff. If the actor already holds it, the longer time
        // counts: 2 stolen turns over 1 held make 2.
        actor.Effects.Extend(buff.Type, buff.TurnsLeft, &actor == current);
    }
    Emit({.Kind = BattleEventKind::BuffsStolen,
          .Source = &actor,
          .Target = &target,
          .Amount = static_cast<int>(buffs.size())});
    return true;
}

void BattleEngine::RemoveBuff(const Combatant& actor, Combatant& target, float chance) {
    const StatusList::Items buffs = target.Effects.Buffs();
    // With no buffs to remove, no random draw is spent.
    if (buffs.empty() || !(random.NextDouble() < chance))
        return;
    const StatusType buff = buffs[Pick(buffs.size())].Type;
    target.Effects.Remove(buff);
    Emit({.Kind = BattleEventKind::BuffRemoved, .Source = &actor, .Target = &target, .Status = buff});
}

void BattleEngine::Cleanse(const Combatant& source, Combatant& target, int count) {
    StatusList::Items debuffs = target.Effects.Debuffs();
    const int held = static_cast<int>(debuffs.size());
    // A count of zero or less lifts all debuffs. When all of them go, they are taken from the
    // front without random draws; with 2 out of 5, both are drawn by chance.
    const bool all = count <= 0 || count >= held;
    const int removed = all ? held : count;
    for (int i = 0; i < removed; ++i)
        target.Effects.Remove(debuffs.Take(all ? 0 : Pick(debuffs.size())).Type);
    if (removed > 0)
        Emit({.Kind = BattleEventKind::Cleansed, .Source = &source, .Target = &target, .Amount = removed});
}

} // namespace Quenvarrith
