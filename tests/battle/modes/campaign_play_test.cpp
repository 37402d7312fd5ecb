/*
 * Plays campaign missions through the player's progress and checks what opens, what is paid and
 * what is refused. StartMission and CompleteMission are the two halves of a played battle, while
 * AutoWinMission does the work of both for one already won. Refusals take two forms: starts and
 * auto-wins return an empty or false result, but completing a battle that is not allowed throws.
 * Two campaigns run side by side, and their records must not mix.
 */
#include "support/battle/progress_fixture.h"

#include "battle/support/errors.h"

namespace Quenvarrith {
namespace {

using namespace Testing;
using testing::ElementsAre;

class CampaignPlayTest : public ProgressFixture {
protected:
    const Campaign& story = content.Campaign;
    // The pointer is followed while the fixture is built, so the test content must hold a campaign
    // of this name.
    const Campaign& champions = *content.CampaignFor("champions");
};

TEST_F(CampaignPlayTest, BattlesOpenAlongTheTrackAndAreRecordedByCampaign) {
    progress.MissionsCleared = 2;
    EXPECT_FALSE(progress.CanAttempt(champions, 1));
    progress.MissionsCleared = 4;
    EXPECT_FALSE(progress.CanAttempt(story, 5)) << "two side battles come first";
    EXPECT_THROW(progress.CompleteMission(story, 5, true, team), InvalidOperation);
    // Missions 11 and 12 are the side battles that stand before mission 5. They are kept by name
    // and not in MissionsCleared, so 5 missions and 2 sides make 7 battles.
    for (const int mission : {12, 11, 5})
        progress.CompleteMission(story, mission, true, team);
    // Mission 4 is this campaign's side battle, so two main missions count as cleared. The second
    // win of mission 1 raises its wins without moving the track, and the campaign's name in the
    // key keeps it apart from the story's 1-1.
    for (const int mission : {1, 2, 4, 1})
        progress.CompleteMission(champions, mission, true, team);

    EXPECT_THAT(progress.SidesCleared, ElementsAre("2-a", "2-b"));
    EXPECT_EQ(progress.BattlesCleared(story), 7);
    EXPECT_EQ(progress.Campaigns["champions"], (CampaignProgress{2, {"1-a"}}));
    EXPECT_EQ(progress.MissionWins.Get("champions 1-1"), 2);
}

TEST_F(CampaignPlayTest, OnlyAFirstWinPaysTheSquadScalesAndSixStones) {
    // At rank 7 the scale meant for 'vex' turns into an ember core, which is why the first win
    // shows one scale and one core for a squad of two.
    progress.For("vex").Rank = 7;
    const Rewards first = progress.CompleteMission(story, 1, true, {"kaze", "vex"});
    const Rewards second = progress.CompleteMission(story, 1, true, {"kaze", "vex"});
    EXPECT_EQ(std::tie(first.SummonStones, first.Scales, first.EmberCores), std::tuple(6, 1, 1));
    EXPECT_EQ(std::tie(second.SummonStones, second.Scales, second.EmberCores), std::tuple(1, 0, 0));
    EXPECT_EQ(progress.For("kaze").Scales, 1);
    // Ashen gets scales from both wins without being in the squad.
    EXPECT_EQ(progress.For("ashen").Scales, 2) << "the featured fighter's are paid every time";
    EXPECT_EQ(std::tie(progress.Gold, progress.Pieces[0], progress.AbilityScrolls[0]), std::tuple(160, 8, 10));
}

TEST_F(CampaignPlayTest, TheDaysLimitCountsWinsNotStarts) {
    // Six starts go through although the day allows five wins. After one real win four are left,
    // and a request for five auto-wins is cut down to those, paying one stone each.
    for (int start = 0; start < 6; ++start)
        EXPECT_TRUE(progress.StartMission(story, 1, now));
    progress.CompleteMission(story, 1, true, team);
    EXPECT_EQ(progress.AutoWinsAffordable(story, 1), 4);
    EXPECT_EQ(progress.AutoWinMission(story, 1, 5, team, now)->SummonStones, 4);
    EXPECT_FALSE(progress.StartMission(story, 1, now));
    EXPECT_TRUE(progress.StartMission(story, 1, now.AddDays(1)));
}

TEST_F(CampaignPlayTest, AMissionTheCampaignLacksHasEveryWinLeftYetCannotBeStarted) {
    // One number below the first mission and one past the last, side battles included. The wins
    // left come from the day's record alone, so the start itself has to check that the mission
    // exists, and no energy may be spent on the refusal.
    for (const int mission : {0, story.AllCount() + 1}) {
        EXPECT_EQ(progress.WinsLeftToday(story, mission), 5) << mission;
        EXPECT_FALSE(progress.StartMission(story, mission, now)) << mission;
        EXPECT_FALSE(progress.AutoWinMission(story, mission, team, now)) << mission;
    }
    EXPECT_EQ(progress.Energy, 24);
}

TEST_F(CampaignPlayTest, AChaptersTeamRuleHoldsForWinsAndAutoWins) {
    // Mission 7 is marked as cleared, so the refusals come from the team of one fighter and not
    // from a mission still locked.
    progress.MissionsCleared = 7;
    EXPECT_THROW(progress.CompleteMission(story, 7, true, {"kaze"}), InvalidOperation);
    EXPECT_FALSE(progress.AutoWinMission(story, 7, {"kaze"}, now));
    EXPECT_EQ(progress.Energy, 24);
}

} // namespace
} // namespace Quenvarrith
