/*
 * Checks how a campaign numbers, orders, places and pays for its battles, mostly on one shared
 * test campaign and on a few others where a rule needs different content. A battle's number is its
 * identity, while the track gives the order in which battles open, and the two differ as soon as a
 * chapter has side battles.
 */
#include "battle/content/campaign.h"

#include "battle/growth/progression.h"
#include "support/battle/test_content.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::TestContent;

// Chapters of 3, 3 and 4 missions. The second has the side battles "b" and "a" at its first mission, "c" at its third.
const Campaign& Main() {
    return TestContent().Campaign;
}

TEST(Campaign, NumbersStoryMissionsBeforeSideBattles) {
    EXPECT_EQ(Main().Count(), 10);
    EXPECT_EQ(Main().AllCount(), 13);
    // Story missions take 1 to 10 and side battles follow in file order, so "b", "a" and "c"
    // become 11, 12 and 13. Find answers 0 for a label its chapter lacks, while Get throws for a
    // number out of range.
    EXPECT_THAT(Main().Nodes(2), ElementsAre(4, 5, 6, 11, 12, 13));
    EXPECT_EQ(Main().Boss(2), 6);
    EXPECT_EQ(Main().Find(2, "2"), 5);
    EXPECT_EQ(Main().Find(2, "4"), 0);
    EXPECT_EQ(Main().Find(2, "a"), 12);
    EXPECT_EQ(Main().Find(1, "a"), 0);
    EXPECT_THAT(Main().MissionsFeaturing("ashen"), ElementsAre(1, 10));
    EXPECT_THROW(Main().Get(0), std::out_of_range);
    EXPECT_THROW(Main().Get(14), std::out_of_range);
}

TEST(Campaign, BattlesOpenAlongTheTrack) {
    // Side battles open right after their story mission, sorted by key, so "a" (12) comes before
    // "b" (11). DisplayLabel counts places on this track: 11 stands third and shows as "2-3".
    EXPECT_THAT(Main().Track(2), ElementsAre(4, 12, 11, 5, 6, 13));
    EXPECT_EQ(Main().Label(11), "2-b");
    EXPECT_EQ(Main().DisplayLabel(11), "2-3");
    EXPECT_EQ(Main().Label(5), "2-2");
    EXPECT_THAT(Main().Requirements(1), IsEmpty());
    EXPECT_THAT(Main().Requirements(5), ElementsAre(11));
    EXPECT_THAT(Main().Requirements(7), ElementsAre(13));
    // The search stops at the first battle for which the predicate is false: after 4 the track
    // goes on to 12, not 5. When it holds throughout, the answer is the last story mission.
    EXPECT_EQ(Main().FirstAlongTracks([](int mission) { return mission <= 4; }), 12);
    EXPECT_EQ(Main().FirstAlongTracks([](int) { return true; }), 10);
}

TEST(Campaign, PlacesBattlesOnTheirMap) {
    EXPECT_FLOAT_EQ(Main().Position(1).X, 0.03f);
    EXPECT_FLOAT_EQ(Main().Position(3).X, 0.97f);
    EXPECT_FLOAT_EQ(Main().Position(3).Y, 0.5f + 0.16f * std::sin(1.8f));
    EXPECT_EQ(TestContent().CampaignFor("hollow")->Position(1).X, 0.5f);
    EXPECT_EQ(Main().MapArt(2), "Art/Maps/chapter-2");
    EXPECT_EQ(TestContent().CampaignFor("champions")->MapArt(1), "Art/Maps/crucible");
}

TEST(Campaign, EnemiesGrowWithStrength) {
    EXPECT_EQ(Main().EnemyProgress(1).Level, 1);
    EXPECT_EQ(Main().EnemyProgress(10).Level, 60);
    // Side battle 13 takes the level of story mission 6, five of nine steps up: 295 / 9 is 32 in
    // whole numbers, plus 1 is 33. Multiplying before dividing matters, as 5 / 9 alone would be 0.
    EXPECT_EQ(Main().EnemyProgress(13).Level, 59 * 5 / 9 + 1);

    const Campaign& champions = *TestContent().CampaignFor("champions"); // Three missions, from 10 to 40 of 100.
    EXPECT_EQ(champions.Strength(2), 25);
    EXPECT_EQ(champions.EnemyProgress(2).Level, 59 * 24 / 99 + 1);

    const std::vector<CharacterDefinition> enemies = Main().Enemies(2);
    EXPECT_EQ(enemies.at(0).Name, "Rival Gorran");
    EXPECT_EQ(enemies.at(1).Name, "Marrow");
    const CharacterDefinition& marrow = *TestContent().Roster.Find("marrow");
    EXPECT_EQ(enemies.at(1).Stats, Progression::GrownStats(marrow, Progression::AtLevel(7)));
}

TEST(Campaign, PaysByStrength) {
    EXPECT_EQ(Main().RewardsFor(7, false), Rewards{.Training = 210});

    Rewards win{.Training = 240, .Gold = 150, .Scrolls = {6}, .Scales = 1, .FeaturedId = "marrow", .FeaturedScales = 1};
    for (const GearPiece piece : {GearPiece::Bracers, GearPiece::Pendant})
        win.Pieces[GearKind{GearGrade::Common, Role::Tank, piece}.Index()] = 5;
    EXPECT_EQ(Main().RewardsFor(2, true), win);

    const Campaign& champions = *TestContent().CampaignFor("champions");
    EXPECT_EQ(champions.RewardsFor(2, true).FeaturedScales, 2);
    // Battle 4 comes after the three story missions, so it is a side battle: it pays scales but
    // features nobody.
    const Rewards side = champions.RewardsFor(4, true);
    EXPECT_EQ(side.Scales, 2);
    EXPECT_EQ(side.FeaturedId, std::nullopt);
    EXPECT_EQ(side.FeaturedScales, 0);
}

TEST(Campaign, EachGradeStartsItsPiecesOver) {
    EXPECT_EQ(Main().GradePaid(4), GearGrade::Common);
    // Mission 5 is the first rare battle, so the order of pieces starts again there. The count
    // goes by battle number, not by track: 11 comes before 12 here although 12 opens first.
    EXPECT_THAT(Main().PiecesPaid(5), ElementsAre(GearKind{GearGrade::Rare, Role::Brawler, GearPiece::Wraps},
                                                  GearKind{GearGrade::Rare, Role::Brawler, GearPiece::Boots}));
    // The sixth common battle, after missions 1 to 4 and side battle 11.
    EXPECT_THAT(Main().PiecesPaid(12), ElementsAre(GearKind{GearGrade::Common, Role::Brawler, GearPiece::Belt},
                                                   GearKind{GearGrade::Common, Role::Brawler, GearPiece::Emblem}));
}

TEST(Campaign, AppliesItsSquadRulesAndReleaseDay) {
    // Mission 7 opens the third chapter, which asks for fighters of one team. An id outside the
    // roster does not count towards them, nor does it pass where only one team may fight.
    EXPECT_TRUE(Main().SquadMeets(7, {"kaze", "ashen", "vex"}));
    EXPECT_FALSE(Main().SquadMeets(7, {"kaze", "ashen", "nobody"}));
    const Campaign& hollowOnly = *TestContent().CampaignFor("hollow-only");
    EXPECT_TRUE(hollowOnly.SquadMeets(1, {"ashen"}));
    EXPECT_FALSE(hollowOnly.SquadMeets(1, {"ashen", "kaze"}));
    EXPECT_FALSE(hollowOnly.SquadMeets(1, {"nobody"}));

    const Campaign& anvil = *TestContent().CampaignFor("anvil");
    EXPECT_FALSE(anvil.Released(GameTime::From(2026, 11, 1, 23, 59)));
    EXPECT_TRUE(anvil.Released(GameTime::From(2026, 11, 2)));
}

} // namespace
} // namespace Quenvarrith
