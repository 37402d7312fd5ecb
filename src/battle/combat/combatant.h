// One fighter in a battle.
#pragma once

#include "battle/combat/status_list.h"
#include "battle/content/character_definition.h"
#include "battle/support/fixed_list.h"
#include "battle/support/numeric.h"

#include <string>
#include <vector>

namespace Quenvarrith {

/// What a squad's make-up gives one of its members.
struct SquadStanding {
    float Bond = 0;
    bool Kin = false;
};

struct Combatant {
    static constexpr float AwakeningFull = 100;
    static constexpr int GritMax = 5;
    static constexpr int HungerMax = 5;
    static constexpr float HungerDamage = 0.05f;

    Combatant(CharacterDefinition definition, int team, int slot, int index, SquadStanding standing = {});

    CharacterDefinition Definition;
    int Team;
    int Slot;  ///< Its place in its own squad.
    int Index; ///< Its place among all the battle's fighters.
    int Health = 0;
    int Shield = 0;
    float TurnMeter = 0;
    std::vector<int> Energy; ///< For each ability.
    StatusList Effects;
    float Awakening = 0;
    int AwakenedTurnsLeft = 0;
    bool WasBelowHalf = false;
    int Grit = 0;
    int Hunger = 0;
    bool WasRestored = false;
    bool CannotRestore = false;
    float Bond;
    bool Kin;
    int MaxHealth = 0;

    const std::string& Name() const { return Definition.Name; }
    bool IsAlive() const { return Health > 0; }
    bool IsAwakened() const { return AwakenedTurnsLeft > 0; }
    bool Has(StatusType type) const { return Effects.Has(type); }
    bool HasDebuff() const { return Effects.HasDebuff(); }
    float HealthFraction() const { return static_cast<float>(Health) / static_cast<float>(MaxHealth); }

    int AbilityCount() const { return static_cast<int>(Energy.size()); }
    /// The ability as it would be used now: its awakened form while the fighter is awakened.
    const AbilityDefinition& Ability(int index) const {
        const AbilityDefinition& ability = Definition.Abilities[index];
        return IsAwakened() && ability.Awakened ? *ability.Awakened : ability;
    }
    /// The first Basic ability, or -1.
    int BasicIndex() const;
    int EnergyCost(int index) const { return Definition.Abilities[index].Energy; }
    /// False too for an index out of range.
    bool CanUse(int index) const;
    /// Stays within 0 and the cost; returns the change made.
    int AddEnergy(int index, int amount);

    /// Its share of the maximum health in points, toward zero.
    int HealthShare(float share) const { return Truncate(share * static_cast<float>(MaxHealth)); }
    /// The health with which it enters or returns to a battle at this share; at least 1.
    int EntryHealth(float share) const { return std::max(1, RoundToInt(static_cast<double>(share) * MaxHealth)); }
    bool IsEnemyOf(const Combatant& other) const { return Team != other.Team; }

    float EffectiveSpeed() const { return SpeedWith(Effects, IsAwakened()); }
    /// Its speed if it had these statuses instead.
    float SpeedWith(const StatusList& statuses, bool awakened) const;
    float EffectiveDamage() const;
    float EffectiveArmor() const;
};

/// The most that one side can field: a recorded choice has six bits for its target.
inline constexpr int MaxTeamSize = 31;

/// Some fighters of one side.
using FighterList = FixedList<const Combatant*, MaxTeamSize>;

} // namespace Quenvarrith
