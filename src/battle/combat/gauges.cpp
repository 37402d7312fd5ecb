// The gauges that rise and fall in battle: awakening, energy, turn meter, grit, hunger and combo.
#include "battle/combat/battle_engine.h"

#include "battle/combat/squad_bonuses.h"

namespace Quenvarrith {
namespace {

/// Moves a count within 0 and `max`, and returns by how much.
int Shift(int& count, int amount, int max) {
    // The return value is the change after clamping, not the amount asked for. With a `max` of 5,
    // a count of 4 shifted by 3 returns 1, and a full count returns 0, which the callers read as
    // nothing to report.
    const int before = count;
    // The saturating sum keeps a very large amount from overflowing before the clamp sees it.
    count = std::clamp(SaturatingAdd(before, amount), 0, max);
    return count - before;
}

} // namespace

// No event is emitted here. Fighters already awakened or fallen gain nothing, so their gauge stays
// as it was.
void BattleEngine::GainAwakening(Combatant& fighter, float amount) {
    if (fighter.IsAwakened() || !fighter.IsAlive())
        return;
    // The trait scales the gain before the cap: 20 becomes 21, or 22 with kin.
    if (fighter.Definition.Race == Race::Human)
        amount *= RaceTraits::HumanAwakeningGainFor(fighter.Kin);
    fighter.Awakening = std::min(Combatant::AwakeningFull, amount + fighter.Awakening);
}

// The result tells `Affect` whether the actor fed. An awakened target loses nothing.
bool BattleEngine::DrainAwakening(Combatant& actor, Combatant& target, float amount) {
    const float drained = std::min(amount, target.Awakening);
    if (target.IsAwakened() || drained <= 0)
        return false;
    target.Awakening -= drained;
    // An awakened actor still empties the target's gauge, but keeps none of what it took.
    if (!actor.IsAwakened())
        actor.Awakening = std::min(Combatant::AwakeningFull, actor.Awakening + drained);
    Emit({.Kind = BattleEventKind::AwakeningDrained, .Source = &actor, .Target = &target, .Amount = Truncate(drained)});
    return true;
}

// Passives and abilities without a cost are left out. However many abilities gain, there is one
// event, and it carries the amount offered rather than the amount that fitted.
void BattleEngine::GainEnergy(const Combatant& source, Combatant& target, int amount) {
    bool changed = false;
    for (int i = 0; i < target.AbilityCount(); ++i)
        if (target.Definition.Abilities[i].Slot != AbilitySlot::Passive && target.EnergyCost(i) > 0)
            changed |= target.AddEnergy(i, amount) != 0;
    if (changed)
        Emit({.Kind = BattleEventKind::EnergyGained, .Source = &source, .Target = &target, .Amount = amount});
}

// `share` is a fraction of a full meter and may be negative to push the target back. The event
// gives the requested share in percent, so 0.25 reports 25 even if the meter had less room.
void BattleEngine::MoveTurnMeter(const Combatant& source, Combatant& target, float share) {
    const float meter = std::clamp(share * TurnMeterFull + target.TurnMeter, 0.0f, TurnMeterFull);
    if (meter == target.TurnMeter)
        return;
    target.TurnMeter = meter;
    Emit({.Kind = BattleEventKind::TurnMeterChanged,
          .Source = &source,
          .Target = &target,
          .Amount = RoundToInt(share * 100)});
}

// A negative amount spends grit, which is how `Settle` uses it.
void BattleEngine::GiveGrit(const Combatant& source, Combatant& target, int amount) {
    if (const int change = Shift(target.Grit, amount, Combatant::GritMax))
        Emit({.Kind = BattleEventKind::GritChanged, .Source = &source, .Target = &target, .Amount = change});
}

void BattleEngine::GiveHunger(const Combatant& source, Combatant& target, int amount) {
    if (!target.Definition.Hunger || !target.IsAlive())
        return;
    if (const int change = Shift(target.Hunger, amount, Combatant::HungerMax))
        Emit({.Kind = BattleEventKind::HungerChanged, .Source = &source, .Target = &target, .Amount = change});
}

// The count belongs to the whole team, but a source whose definition lacks `Combo` cannot move it.
void BattleEngine::ChangeCombo(const Combatant& source, int amount) {
    if (!source.Definition.Combo)
        return;
    if (const int change = Shift(combo[source.Team], amount, ComboMax))
        Emit({.Kind = BattleEventKind::ComboChanged, .Source = &source, .Amount = change, .Team = source.Team});
}

} // namespace Quenvarrith
