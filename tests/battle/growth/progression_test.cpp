/*
 * Checks the growth formulas against worked numbers, many of them at the edges where a rule
 * changes. Apply turns a fighter and its progress into grown stats, Power sums those up in one
 * number, and Scale raises the effects of an ability to a level. Beside them stand the prices of
 * levels, gear, ranks and abilities, the player's XP and energy, and the naming of gear and
 * scrolls. The functions are called on literal values, with no fixture or state shared between
 * tests.
 */
#include "battle/growth/progression.h"

#include "battle/growth/costs.h"
#include "battle/growth/player_levels.h"
#include "support/battle/sample_fighters.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quenvarrith::Testing {
namespace {

using namespace Progression;
using testing::ElementsAre;
using E = AbilityEffect;

TEST(Progression, GrowsStatsAndPower) {
    const CharacterDefinition fighter{
        .Stats = {1000, 100, 200, 90}, .Growth = 30, .Giant = true, .Abilities = {Basic({E::Damage(1)}), Passive({})}};
    // Empty progress must be neutral and leave the stats as defined.
    EXPECT_EQ(Apply(fighter, {}).Stats, fighter.Stats);
    const FighterProgress progress{
        .Level = 10, .GearTier = 3, .GearSlots = 0b1001111, .Rank = 2, .AbilityLevels = {2, 5}};
    EXPECT_EQ(Apply(fighter, progress).Stats, (Stats{1681, 168, 220, 90}));
    EXPECT_FALSE(Apply(fighter, progress).Giant);
    // Built from the grown stats: 1681 / 10, 168 and 220 / 2 make 446, and 125 per cent of that is
    // 557, rounded down.
    EXPECT_EQ(Power(fighter, progress), (168 + 168 + 110) * 125 / 100);
    constexpr int Huge = std::numeric_limits<int>::max();
    // Power has to stop at the largest int; a sum that wrapped round would rank the strongest
    // fighter below the weakest.
    EXPECT_EQ(Power(fighter, {.Level = Huge, .GearTier = Huge, .Rank = Huge, .AbilityLevels = {Huge}}), Huge);

    // Abilities are not all raised at the same level: at level 30 the one at 7 has reached 2 while
    // the one at 8 is still at 1.
    const FighterProgress standard = AtLevel(30);
    EXPECT_THAT((std::vector{standard.GearTier, standard.Rank, standard.AbilityLevel(7), standard.AbilityLevel(8)}),
                ElementsAre(5, 3, 2, 1));
}

// Damage gains 10 per cent for each level above the first and is rounded to steps of 0.05, even at
// level 1: 0.33 becomes 0.35, and 0.125, halfway, goes down to 0.1. A Heal of 0.33 stays as it is.
// A drain of 20 at level 3 comes to 24 and is rounded to 25. Stun gains a turn by level 5, whereas
// Slow grows its amount from 0.5 to 0.7 and keeps its duration.
TEST(Progression, ScalesEffectsOrTakesTheirOwnLevels) {
    const struct {
        AbilityEffect Base;
        int Level;
        AbilityEffect Expected;
    } cases[] = {
        {E::Damage(1), 5, E::Damage(1.4f)},
        {E::Damage(0.33f), 1, E::Damage(0.35f)},
        {E::Damage(0.125f), 1, E::Damage(0.1f)},
        {E::Heal(0.33f), 5, E::Heal(0.33f)},
        {Effect(EffectKind::DrainAwakening, 20), 3, Effect(EffectKind::DrainAwakening, 25)},
        {E::Apply(StatusType::Stun, 1), 2, E::Apply(StatusType::Stun, 1)},
        {E::Apply(StatusType::Stun, 1), 5, E::Apply(StatusType::Stun, 2)},
        {E::Apply(StatusType::Slow, 1, EffectTarget::Self, 0.5f), 5,
         E::Apply(StatusType::Slow, 1, EffectTarget::Self, 0.7f)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Scale(Basic({c.Base}), c.Level).Effects[0], c.Expected) << "case " << &c - cases;

    AbilityDefinition ability = Basic({E::Damage(0.33f)});
    ability.Awakened = std::make_shared<AbilityDefinition>(Basic({E::Damage(1)}));
    // Own Levels replace the scaling. The list starts at level 2, so level 5 reads the fourth
    // entry and level 9 stays on it. Level 1 keeps the base amount of 0.33, not rounded to 0.35.
    ability.Levels.emplace();
    for (const float amount : {2.0f, 3.0f, 4.0f, 5.0f})
        ability.Levels->push_back({{E::Damage(amount)}});
    const auto amountAt = [&](int level) { return Scale(ability, level).Effects[0].Amount; };
    EXPECT_THAT((std::vector{amountAt(1), amountAt(2), amountAt(5), amountAt(9)}), ElementsAre(0.33f, 2, 5, 5));
    // The awakened form has no Levels of its own and so grows by the general rule, 1 to 1.4.
    EXPECT_EQ(Scale(ability, 5).Awakened->Effects[0].Amount, 1.4f);
}

TEST(Progression, PricesAndLevelsMatchTheWorkedTables) {
    EXPECT_THAT((std::vector{Share(0), Share(4), Share(5)}), ElementsAre(1, 1, 2));
    EXPECT_THAT((std::vector{LevelCost(1), LevelGold(1), LevelCost(59), LevelGold(59)}),
                ElementsAre(18, 2, 28438, 3981));
    EXPECT_THAT((std::vector{PieceCost(7), GearGold(7), LevelForGearTier(7), LevelForPiece(7, GearPiece::Emblem)}),
                ElementsAre(100, 12863, 36, 42));
    EXPECT_THAT((std::vector{RankCost(1), RankGold(6), RankCost(7), AbilityCost(3), AbilityGold(3)}),
                ElementsAre(13, 21000, 300, 675, 5400));
    // The step to the next level drops from 800 to 518 after level 10. Totals stop at the top
    // level: asking for 99 gives the XP of level 60, and one XP less, 137352, is still level 59.
    EXPECT_THAT((std::vector{PlayerXpToNext(10), PlayerXpToNext(11), PlayerXpFor(11), PlayerXpFor(99)}),
                ElementsAre(800, 518, 2895, 137353));
    EXPECT_THAT((std::vector{PlayerLevelFor(39), PlayerLevelFor(40), PlayerLevelFor(137352), PlayerLevelFor(999999)}),
                ElementsAre(1, 2, 59, 60));
    EXPECT_THAT((std::vector{EnergyCapFor(0), EnergyCapFor(99)}), ElementsAre(24, 60));
}

TEST(Progression, NamesGearAndScrolls) {
    EXPECT_EQ(KindFor({.Lineage = Lineage::Void}, 10, GearPiece::Emblem).Index(), 89);
    EXPECT_EQ(GearKind::FromIndex(35), (GearKind{GearGrade::Rare, Role::Brawler, GearPiece::Emblem}));
    // Days count from 2000-01-01 as 0. An earlier date and a text without two-digit month and day
    // both give 0 as well.
    EXPECT_THAT((std::vector{DayNumber("2000-01-06"), DayNumber("1999-01-01"), DayNumber("2000-1-6")}),
                ElementsAre(5, 0, 0));
    EXPECT_THAT((std::vector{ScrollAtLevel(14), ScrollAtLevel(15), ScrollAtLevel(60)}),
                ElementsAre(ScrollKind::Novice, ScrollKind::Adept, ScrollKind::Grandmaster));
    // The shorter list is filled up with zeros to one place for each scroll kind, while adding
    // nothing to nothing gives no list at all.
    EXPECT_THAT(AddScrolls(std::vector{1, 2}, Scrolls(ScrollKind::Master, 7)).value(), ElementsAre(1, 2, 7, 0));
    EXPECT_FALSE(AddScrolls({}, {}));
}

} // namespace
} // namespace Quenvarrith::Testing
