/*
 * Sets up a fighter's health and energy, and derives its effective stats from its definition, its
 * squad's bonuses and its statuses. The stats are worked out anew at each call, so a status gained
 * or lost counts from the next query on. The Stone bond goes into MaxHealth once, in the
 * constructor, whereas the Ember bond is applied whenever damage is read.
 */
#include "battle/combat/combatant.h"

#include "battle/combat/squad_bonuses.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {
namespace {

constexpr float BuffFactor = 1.5f;
constexpr float DebuffFactor = 0.5f;
constexpr float AwakenedSpeed = 1.2f;
constexpr float AwakenedMight = 1.3f;

// Opposite statuses multiply and do not cancel out: a stat of 100 that is both buffed and debuffed
// becomes 100 * 1.5 * 0.5 = 75.
float Modified(float stat, bool buffed, bool debuffed, float awakenedFactor) {
    return stat * (buffed ? BuffFactor : 1) * (debuffed ? DebuffFactor : 1) * awakenedFactor;
}

} // namespace

// Energy is sized from the member Definition, as the parameter has been moved from by then. This
// relies on Definition being declared before Energy in the struct.
Combatant::Combatant(CharacterDefinition definition, int team, int slot, int index, SquadStanding standing)
    : Definition(std::move(definition)), Team(team), Slot(slot), Index(index), Energy(Definition.Abilities.size()),
      Bond(standing.Bond), Kin(standing.Kin) {
    const int health = Definition.Stats.Health;
    // The fraction is dropped: 999 health with a bond of 0.25 gives 1248. Other lineages bypass
    // float, which cannot hold every integer above 16777216.
    MaxHealth = Definition.Lineage == Lineage::Stone ? Truncate((Bond + 1) * static_cast<float>(health)) : health;
    Health = MaxHealth;
    // Energy above the cost would break the upper bound that AddEnergy keeps.
    for (int i = 0; i < AbilityCount(); ++i)
        Energy[i] = std::min(Definition.Abilities[i].StartingEnergy, EnergyCost(i));
}

int Combatant::BasicIndex() const {
    for (int i = 0; i < AbilityCount(); ++i)
        if (Definition.Abilities[i].Slot == AbilitySlot::Basic)
            return i;
    return -1;
}

bool Combatant::CanUse(int index) const {
    if (index < 0 || index >= AbilityCount())
        return false;
    const AbilitySlot slot = Definition.Abilities[index].Slot;
    if (slot == AbilitySlot::Passive || (slot != AbilitySlot::Basic && Has(StatusType::AbilityBlock)))
        return false;
    return Energy[index] >= EnergyCost(index);
}

int Combatant::AddEnergy(int index, int amount) {
    const int before = Energy[index];
    // With 2 energy and a cost of 3, adding 5 stores 3 and returns 1; adding -5 stores 0 and
    // returns -2. The saturating sum keeps a huge amount from wrapping before it is clamped.
    Energy[index] = std::max(0, std::min(SaturatingAdd(before, amount), EnergyCost(index)));
    return SaturatingSubtract(Energy[index], before);
}

float Combatant::SpeedWith(const StatusList& statuses, bool awakened) const {
    auto speed = static_cast<float>(Definition.Stats.Speed);
    if (Definition.Race == Race::Kethri)
        speed *= RaceTraits::KethriSpeedFor(Kin);
    return Modified(speed, statuses.Has(StatusType::SpeedUp), statuses.Has(StatusType::Slow),
                    awakened ? AwakenedSpeed : 1);
}

float Combatant::EffectiveDamage() const {
    auto damage = static_cast<float>(Definition.Stats.Damage);
    if (Definition.Lineage == Lineage::Ember)
        damage *= Bond + 1;
    // Three Hunger give a factor of 1.15. Each float product is rounded, so reordering these
    // multiplications could change the last bit and with it a replay.
    damage *= static_cast<float>(Hunger) * HungerDamage + 1;
    return Modified(damage, Has(StatusType::OffenseUp), Has(StatusType::OffenseDown), IsAwakened() ? AwakenedMight : 1);
}

float Combatant::EffectiveArmor() const {
    return Modified(static_cast<float>(Definition.Stats.Armor), Has(StatusType::DefenseUp),
                    Has(StatusType::DefenseDown), IsAwakened() ? AwakenedMight : 1);
}

} // namespace Quenvarrith
