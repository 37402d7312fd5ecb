// How a fighter grows: its stats by level, gear and rank, its abilities by their levels, and its power.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/growth/fighter_progress.h"

namespace Quenvarrith::Progression {

// Percent gained by each step of an upgrade.
inline constexpr int LevelStep = 4;
inline constexpr int GearStep = 12;
inline constexpr int GearPieceStep = 2;
inline constexpr int RankStep = 15;
inline constexpr int GearArmorStep = 5;
inline constexpr int AbilityStep = 10;
inline constexpr int AbilityChanceStep = 5;
inline constexpr int PowerAtAbilityLevel2 = 25;
inline constexpr int PowerPerAbilityLevel = 10;

/// The definition that fights. `Growth` and `Giant` are not carried over.
CharacterDefinition Apply(const CharacterDefinition& fighter, const FighterProgress& progress);
/// The stats of `Apply`, without the cost of scaling the abilities.
Stats GrownStats(const CharacterDefinition& fighter, const FighterProgress& progress);
/// The standard progress of a computer's fighter: gear, rank and abilities rise evenly with the level.
FighterProgress AtLevel(int level);

AbilityDefinition Scale(const AbilityDefinition& ability, int abilityLevel);
float Grown(EffectKind kind, float amount, int abilityLevel);
int GrownTurns(const AbilityEffect& effect, int abilityLevel);
bool Grows(EffectKind kind);
/// Whether the ability has levels to buy.
bool CanUpgrade(const AbilityDefinition& ability);

int StatPower(const CharacterDefinition& grown);
int AbilityPowerPercent(const CharacterDefinition& fighter, const FighterProgress& progress);
int Power(const CharacterDefinition& fighter, const FighterProgress& progress);

} // namespace Quenvarrith::Progression
