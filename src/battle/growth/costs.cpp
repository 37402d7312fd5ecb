/*
 * Turns levels, ranks, tiers and days into prices, opening levels and kinds of gear and scroll.
 * Prices start from a base term that `Share` cuts to a quarter, rounded up. Gold for levels, ranks
 * and abilities is derived from that reduced price, so a change to one moves both.
 */
#include "battle/growth/costs.h"

#include "battle/support/game_time.h"
#include "battle/support/numeric.h"

#include <algorithm>
#include <numeric>

namespace Quenvarrith::Progression {
namespace {

constexpr int LevelGoldPercent = 14;
constexpr int GearGoldSquared = 1050;
constexpr int GoldPerScroll = 8;
constexpr int GoldPerScale = 70;

int TimesSquare(int factor, int value) {
    return SaturatingMultiply(factor, SaturatingMultiply(value, value));
}

/// The fighter level that opens a step, when each step after the first takes `levelsPerStep`.
int LevelForStep(int step, int levelsPerStep) {
    // Widened to 64 bits before the subtraction. The first step opens at 0, and gear tier 3 at (3
    // - 1) * 6 = 12.
    return Saturate((std::int64_t{step} - 1) * levelsPerStep);
}

} // namespace

int UnlockCost(const CharacterDefinition& fighter) {
    return fighter.Faction == Faction::Hollow ? HollowUnlockCost : ChampionUnlockCost;
}

int LevelCost(int level) {
    // Level 10: 32 * 100 + 40 * 10 = 3600, of which the player pays 900.
    return Share(SaturatingAdd(TimesSquare(LevelCostSquared, level), SaturatingMultiply(LevelCostPerLevel, level)));
}

int LevelGold(int level) {
    // Level 10 gives 900 * 14 / 100 = 126. At level 0 the cost is 1 and the division leaves 0,
    // which the minimum lifts to 1.
    return std::max(1, SaturatingMultiply(LevelCost(level), LevelGoldPercent) / 100);
}

int RankCost(int rank) {
    // Entry 0 is the step from rank 1, so 50 becomes 13. Nothing is sold at `MaxRank`, hence the
    // clamp to one below it.
    return Share(RankCosts[std::clamp(rank, 1, MaxRank - 1) - 1]);
}

int RankGold(int rank) {
    return GoldPerScale * RankCost(rank);
}

int PieceCost(int tier) {
    return Share(SaturatingAdd(TimesSquare(PieceCostSquared, tier), PieceCostSquared));
}

int GearGold(int tier) {
    return Share(TimesSquare(GearGoldSquared, tier));
}

int LevelForGearTier(int tier) {
    return LevelForStep(tier, GearLevelsPerTier);
}

int LevelForPiece(int tier, GearPiece piece) {
    // Pieces open one level apart: tier 2 opens at 6, its Wraps at 7 and its Emblem at 12, where
    // tier 3 opens.
    return std::max(1, Saturate(std::int64_t{LevelForGearTier(tier)} + 1 + static_cast<int>(piece)));
}

GearGrade GradeFor(int tier) {
    // Tiers 1 to 3 are Common and 4 to 6 Rare. Tier 10 would give 3, so the cap holds it at Epic.
    return static_cast<GearGrade>(std::min(GearGrades - 1, (std::max(1, tier) - 1) / TiersPerGrade));
}

Role RoleOf(Lineage lineage) {
    const int number = static_cast<int>(lineage);
    return number >= 0 && number < Roles ? static_cast<Role>(number) : Role::Brawler;
}

GearKind KindFor(const CharacterDefinition& fighter, int tier, GearPiece piece) {
    return {GradeFor(tier), RoleOf(fighter.Lineage), piece};
}

int DayNumber(std::string_view day) {
    const std::optional<GameTime> date = GameTime::ParseDay(day);
    // Never negative, so the remainder in `RoleOfDay` stays within the roles.
    return date ? std::max(0, (*date - GameTime::From(2000, 1, 1)).Days()) : 0;
}

Role RoleOfDay(std::string_view day) {
    return static_cast<Role>(DayNumber(day) % Roles);
}

int AbilityCost(int abilityLevel) {
    return Share(TimesSquare(AbilityCostSquared, abilityLevel));
}

int AbilityGold(int abilityLevel) {
    return SaturatingMultiply(GoldPerScroll, AbilityCost(abilityLevel));
}

int LevelForAbilityLevel(int abilityLevel) {
    return LevelForStep(abilityLevel, AbilityLevelsPerLevel);
}

ScrollKind ScrollFor(int abilityLevel) {
    return static_cast<ScrollKind>(std::clamp(abilityLevel, 1, ScrollKinds) - 1);
}

ScrollKind ScrollAtLevel(int level) {
    return static_cast<ScrollKind>(std::clamp(level / AbilityLevelsPerLevel, 0, ScrollKinds - 1));
}

std::vector<int> Scrolls(ScrollKind kind, int amount) {
    std::vector<int> scrolls(ScrollKinds);
    // `at` throws for a kind outside the enum instead of writing past the end.
    scrolls.at(static_cast<std::size_t>(kind)) = amount;
    return scrolls;
}

std::optional<std::vector<int>> AddScrolls(const std::optional<std::vector<int>>& a,
                                           const std::optional<std::vector<int>>& b) {
    // A lone list is returned as it is, without being resized; the sum is absent only if both are.
    if (!a || !b)
        return a ? a : b;
    std::vector<int> sum = *a;
    sum.resize(ScrollKinds);
    for (std::size_t kind = 0; kind < std::min(sum.size(), b->size()); ++kind)
        sum[kind] = SaturatingAdd(sum[kind], (*b)[kind]);
    return sum;
}

int ScrollCount(const std::optional<std::vector<int>>& scrolls) {
    return scrolls ? std::accumulate(scrolls->begin(), scrolls->end(), 0, SaturatingAdd) : 0;
}

} // namespace Quenvarrith::Progression
