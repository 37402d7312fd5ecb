/*
 * Checks which bonuses a squad earns from shared lineage and race, and that a battle applies them
 * to one side but not the other. It also checks which factions beat which, and when a squad counts
 * as one team.
 */
#include "battle/combat/squad_bonuses.h"

#include "battle/combat/battle_engine.h"

#include <gmock/gmock.h>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;

TEST(SquadBonuses, BondsComeBeforeKinshipsAndReachTheBattle) {
    const CharacterDefinition stone{.Race = Race::Vharn, .Lineage = Lineage::Stone, .Stats = {1000}};
    const std::vector<CharacterDefinition> squad = {
        stone, stone, {.Lineage = Lineage::Stone}, {.Lineage = Lineage::Tide}};
    // Three fighters share the Stone lineage and give one bond; the single Tide fighter gives
    // none. Two Humans and two Vharn give the kinships, Human first although the Vharn stand first
    // in the squad.
    const std::vector<SquadBonus> bonuses = Bonds::For(squad);
    ASSERT_EQ(bonuses.size(), 3u);
    EXPECT_EQ(bonuses[0].Strength, 0.2f);
    EXPECT_EQ(bonuses[0].Members.size(), 3u);
    EXPECT_TRUE(bonuses[1].Kinship && bonuses[1].Race == Race::Human);
    EXPECT_TRUE(bonuses[2].Kinship && bonuses[2].Race == Race::Vharn);

    // The bond's 0.2 lifts 1000 health to 1200. The same squad with bonuses off for team B stays
    // at 1000.
    const BattleEngine engine(squad, squad, 1, {}, {.TeamB = false});
    EXPECT_EQ(engine.Side(0)[0].MaxHealth, 1200);
    EXPECT_TRUE(engine.Side(0)[0].Kin);
    EXPECT_EQ(engine.Side(1)[0].MaxHealth, 1000);
}

TEST(TeamCircle, WrapsAroundAndNamesOnlyAClearMajority) {
    EXPECT_THAT(TeamCircle::Beats(Faction::Curators), ElementsAre(Faction::Champions, Faction::Hollow));
    EXPECT_THAT(TeamCircle::LosesTo(Faction::Quenvarrith), ElementsAre(Faction::Hollow, Faction::Wayfarers));
    EXPECT_TRUE(TeamCircle::Beats(Faction::None).empty());
    const CharacterDefinition champion{.Faction = Faction::Champions}, hollow{.Faction = Faction::Hollow};
    EXPECT_EQ(TeamCircle::TeamOf({champion, hollow}), Faction::None);
    EXPECT_EQ(TeamCircle::TeamOf({champion, champion, hollow, hollow}), Faction::None);
    EXPECT_EQ(TeamCircle::TeamOf({champion, champion, champion, hollow, hollow}), Faction::Champions);
}

} // namespace
} // namespace Quenvarrith
