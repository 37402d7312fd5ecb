// What each fighter upgrade costs, which level it needs, and which gear and scrolls it takes.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/growth/fighter_progress.h"

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace Quenvarrith::Progression {

inline constexpr int CostDivisor = 4;
inline constexpr int TiersPerGrade = 3;
inline constexpr int GearLevelsPerTier = 6;
inline constexpr int AbilityLevelsPerLevel = 15;

// Terms of the base prices, before Share.
inline constexpr int LevelCostPerLevel = 40;
inline constexpr int LevelCostSquared = 32;
inline constexpr int PieceCostSquared = 8;
inline constexpr int AbilityCostSquared = 300;
/// Of raising rank 1 to 2, 2 to 3, and so on.
inline constexpr std::array RankCosts = {50, 100, 180, 280, 400, 1200};

// For those who write the content: the fighters that the roster is planned to hold, and the words that an ability's
// description, or a passive's, should keep within. No rule reads them.
inline constexpr int PlannedRoster = 60;
inline constexpr int AbilityWordBudget = 60;
inline constexpr int PassiveWordBudget = 90;

/// The part of a base price that the player pays: rounded up, and never nothing.
constexpr int Share(int price) {
    return price <= 0 ? 1 : (price - 1) / CostDivisor + 1;
}

inline constexpr int HollowUnlockCost = Share(1000);
inline constexpr int ChampionUnlockCost = Share(300);

// Each price is that of the step up from the given level, tier or rank.

int UnlockCost(const CharacterDefinition& fighter);
int LevelCost(int level);
int LevelGold(int level);
/// A rank outside 1 to 6 costs what the nearest one does.
int RankCost(int rank);
int RankGold(int rank);

/// The pieces of one kind that it takes to fill one slot at this tier.
int PieceCost(int tier);
int GearGold(int tier);
int LevelForGearTier(int tier);
int LevelForPiece(int tier, GearPiece piece);
GearGrade GradeFor(int tier);
Role RoleOf(Lineage lineage);
GearKind KindFor(const CharacterDefinition& fighter, int tier, GearPiece piece);
/// Days from 2000-01-01 to a day written "yyyy-MM-dd"; 0 for an earlier or malformed one.
int DayNumber(std::string_view day);
Role RoleOfDay(std::string_view day);

int AbilityCost(int abilityLevel);
int AbilityGold(int abilityLevel);
int LevelForAbilityLevel(int abilityLevel);
ScrollKind ScrollFor(int abilityLevel);
/// The kind that content of this level pays.
ScrollKind ScrollAtLevel(int level);

// Scroll counts are indexed by ScrollKind; a reward without scrolls has none.

std::vector<int> Scrolls(ScrollKind kind, int amount);
std::optional<std::vector<int>> AddScrolls(const std::optional<std::vector<int>>& a,
                                           const std::optional<std::vector<int>>& b);
int ScrollCount(const std::optional<std::vector<int>>& scrolls);

} // namespace Quenvarrith::Progression
