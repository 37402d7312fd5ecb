/*
 * Checks the list of practice fights and the fights against a whole team. The catalogue joins
 * campaign, event, challenge and raid battles in that order, so the tests reach a fight by adding
 * up the sizes of the parts before it.
 */
#include "battle/modes/practice.h"

#include "support/battle/mode_test.h"

namespace Quenvarrith {
namespace {

using testing::ElementsAre;
using PracticeTest = Testing::ModeTest;

TEST_F(PracticeTest, TheCatalogueListsEveryBattleInOrder) {
    const std::vector<PracticeFight> catalog =
        Practice::Catalog({&content.Campaign}, content.Events, content.Challenges, content.Raids);
    // The seven raid fights are five from raid 1, where two lanes of two stages share one boss,
    // and two from raid 2.
    ASSERT_EQ(catalog.size(), 13u + 16 + 30 + 7);

    // Mission 12 stands at index 4, so a place in the list does not follow from the mission
    // number.
    const PracticeFight& side = catalog[4];
    EXPECT_EQ(side.Mission, 12);
    EXPECT_EQ(side.Place, 4);
    EXPECT_EQ(catalog[1].Enemies().at(0).Name, "Rival Gorran");

    const PracticeFight& showcase = catalog[13 + 13];
    EXPECT_EQ(showcase.Event, content.Events.Find("hollow-show"));
    EXPECT_EQ(showcase.Tier, 2);
    EXPECT_EQ(showcase.Place, 7);
    EXPECT_EQ(showcase.Level(), 10);
    EXPECT_EQ(Practice::Power(showcase, roster), content.Events.EnemyPower(*showcase.Event, 2));
    EXPECT_EQ(catalog[13 + 16].Challenge, &content.Challenges.List.front());

    std::vector<std::string> raidOpponents;
    for (const PracticeFight& fight : catalog)
        if (fight.Raid == 1)
            raidOpponents.push_back(fight.Enemies().at(0).Name);
    EXPECT_THAT(raidOpponents, ElementsAre("Ashen", "Hollow Gorran", "Thrum", "Marrow", "The Queen"));
    EXPECT_TRUE(catalog.back().Boss);
}

TEST_F(PracticeTest, AFullTeamCanBeFoughtAtAnyLevel) {
    EXPECT_THAT(Practice::Teams(roster, now), ElementsAre(Faction::Hollow, Faction::Quenvarrith));
    // A faction without a full team gives a fight with no ids instead of an error.
    EXPECT_TRUE(Practice::TeamFight(roster, Faction::AnvilCompany, 1, now).Ids.empty());
    EXPECT_EQ(Practice::TeamFight(roster, Faction::Hollow, 0, now).Level(), 1);

    const PracticeFight fight = Practice::TeamFight(roster, Faction::Hollow, 75, now);
    EXPECT_EQ(fight.Ids, roster.EnemyTeam);
    EXPECT_FALSE(Practice::SquadUpgrades(fight, PracticeSquad::AsNow, 20));
    // The enemy is level 75, but the matching squad stops at 60. The 20 counts for AtLevel alone.
    EXPECT_EQ(Practice::SquadUpgrades(fight, PracticeSquad::MatchEnemy, 20)("kaze").Level, 60);
    EXPECT_EQ(Practice::SquadUpgrades(fight, PracticeSquad::AtLevel, 20)("kaze").Level, 20);
}

} // namespace
} // namespace Quenvarrith
