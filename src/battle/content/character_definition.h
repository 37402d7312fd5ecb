// A fighter as the roster describes it: who it is, its stats, and its abilities with their effects.
#pragma once

#include "battle/content/enums.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

inline constexpr int MaxSquadSize = 5;
/// One to MaxSquadSize fighters.
inline constexpr bool IsSquadSize(std::size_t size) {
    return size >= 1 && size <= MaxSquadSize;
}
/// A recorded choice has four bits for the ability.
inline constexpr int MaxAbilities = 16;
/// No status lasts longer, whatever its effect says.
inline constexpr int MaxStatusTurns = 2;

struct Stats {
    int Health = 0;
    int Damage = 0;
    int Armor = 0;
    int Speed = 0;
    int CritChance = 0; ///< In percent, as are the three below.
    int CritDamage = 0;
    int Focus = 0;
    int Resist = 0;

    bool operator==(const Stats&) const = default;
};

struct AbilityEffect {
    EffectKind Kind = EffectKind::Damage;
    EffectTarget Target = EffectTarget::Chosen;
    float Amount = 0; ///< A multiplier, a share or a count, depending on `Kind`.
    StatusType Status = StatusType::OffenseUp;
    int Duration = 0;
    float Chance = 1;
    int RequiresAllies = 0;
    float PerAlly = 0;
    EffectWhen When = EffectWhen::Start;
    float PerGrit = 0;
    bool OnKnockout = false; ///< Only once this use of the ability has knocked a fighter out.
    float VsChallenged = 0;
    float PerHunger = 0;
    float PerCombo = 0;
    int RequiresCombo = 0;

    static AbilityEffect Damage(float multiplier, EffectTarget target = EffectTarget::Chosen) {
        return {.Kind = EffectKind::Damage, .Target = target, .Amount = multiplier};
    }
    static AbilityEffect Heal(float fraction, EffectTarget target = EffectTarget::Chosen) {
        return {.Kind = EffectKind::Heal, .Target = target, .Amount = fraction};
    }
    static AbilityEffect Apply(StatusType status, int duration, EffectTarget target = EffectTarget::Chosen,
                               float chance = 1) {
        return {.Kind = EffectKind::ApplyStatus,
                .Target = target,
                .Status = status,
                .Duration = duration,
                .Chance = chance};
    }

    bool ShouldSerializeStatus() const { return Kind == EffectKind::ApplyStatus; }

    bool operator==(const AbilityEffect&) const = default;
};

struct AbilityLevel {
    std::vector<AbilityEffect> Effects;
};

struct AbilityDefinition {
    std::string Name;
    AbilitySlot Slot = AbilitySlot::Basic;
    Quenvarrith::Targeting Targeting = Quenvarrith::Targeting::Enemy;
    int Energy = 0; ///< The cost.
    int StartingEnergy = 0;
    std::vector<AbilityEffect> Effects;
    AbilityLook Look = AbilityLook::None;
    bool Ranged = false;
    /// The form used instead while the fighter is awakened, or null.
    std::shared_ptr<const AbilityDefinition> Awakened;
    /// The effects at levels 2 to 5. Without them the growth rules scale `Effects`.
    std::optional<std::vector<AbilityLevel>> Levels;
};

struct CharacterDefinition {
    std::string Id;
    std::string Name;
    Quenvarrith::Race Race = Quenvarrith::Race::Human;
    Quenvarrith::Lineage Lineage = Quenvarrith::Lineage::Ember;
    Quenvarrith::Faction Faction = Quenvarrith::Faction::None;
    Quenvarrith::Stats Stats;
    int Growth = 100; ///< How fast health and damage rise with the level, in percent.
    bool Grit = false;
    bool Hunger = false;
    bool Combo = false;
    bool Duelist = false;
    std::string Release; ///< The first day, "yyyy-MM-dd"; empty for always.
    bool Giant = false;
    std::vector<AbilityDefinition> Abilities;
};

} // namespace Quenvarrith
