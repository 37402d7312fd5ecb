// Heals, shields and bringing back the fallen.
#include "battle/combat/battle_engine.h"

#include "battle/combat/squad_bonuses.h"

namespace Quenvarrith {

void BattleEngine::Heal(const Combatant* source, Combatant& target, int amount) {
    if (target.Has(StatusType::HealBlock)) {
        Emit({.Kind = BattleEventKind::HealBlocked, .Source = source, .Target = &target});
        return;
    }
    // The trait works on the incoming amount, before the cap: 100 becomes 125, or 160 with kin.
    if (target.Definition.Race == Race::Sylari)
        amount = Truncate(RaceTraits::SylariHealingReceivedFor(target.Kin) * static_cast<float>(amount));
    // Healing stops at full health: 25 points for a fighter at 90 of 100 add 10. At full health
    // the event is still emitted, with an amount of 0.
    const int added = std::min(amount, SaturatingSubtract(target.MaxHealth, target.Health));
    target.Health = SaturatingAdd(target.Health, added);
    Emit({.Kind = BattleEventKind::Healed, .Source = source, .Target = &target, .Amount = added});
}

void BattleEngine::GiveShield(const Combatant& source, Combatant& target, int amount) {
    if (amount <= 0)
        return;
    // Shields add up instead of replacing one another.
    target.Shield = SaturatingAdd(target.Shield, amount);
    Emit({.Kind = BattleEventKind::ShieldGained, .Source = &source, .Target = &target, .Amount = amount});
}

// One fallen fighter of the actor's faction is drawn at random. Those restored before or barred
// from it are not candidates.
void BattleEngine::Restore(const Combatant& actor, float share) {
    const Faction faction = actor.Definition.Faction;
    FighterList fallen;
    for (const Combatant& ally : Side(actor.Team))
        if (!ally.IsAlive() && ally.Definition.Faction == faction && !ally.WasRestored && !ally.CannotRestore)
            fallen.Add(&ally);
    // Without this check on `None`, fighters without a faction would count as one faction. Leaving
    // here also spends no random draw.
    if (faction == Faction::None || fallen.empty())
        return;

    Combatant& ally = Mutable(*fallen[Pick(fallen.size())]);
    // The mark bars the fighter from a second `Restore`. Both gauges start again from zero,
    // whatever they held at the fall.
    ally.WasRestored = true;
    ally.Health = ally.EntryHealth(share);
    ally.Awakening = 0;
    ally.TurnMeter = 0;
    Emit({.Kind = BattleEventKind::Restored, .Source = &actor, .Target = &ally, .Amount = ally.Health});
}

} // namespace Quenvarrith
