/*
 * Tests the two kinds of lasting goals: dailies, with their login calendar, and achievements. Both
 * are fed by counters on the player's progress, which CountDaily and CountTotal raise, and are
 * paid through claims that record what was taken. Daily targets grow with the campaign, whereas an
 * achievement has fixed steps that are claimed one after the other. The two suites share one
 * fixture under two names, so that their tests are reported apart.
 */
#include "support/battle/progress_fixture.h"

#include "battle/modes/achievements.h"
#include "battle/support/errors.h"
#include "support/common/test_files.h"

namespace Quenvarrith {
namespace {

using namespace Testing;
using DailiesTest = ProgressFixture;
using AchievementsTest = ProgressFixture;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(DailiesTest, TargetsAndGoldGrowWithTheCampaign) {
    EXPECT_EQ(progress.DailyTarget(*Dailies::Find("all")), 15);
    EXPECT_EQ(progress.DailyTarget(*Dailies::Find("gold")), 550);
    EXPECT_EQ(progress.DailyPays(*Dailies::Find("campaign-8")), DailyReward{.Gold = 190});
    progress.MissionsCleared = 5;
    EXPECT_EQ(progress.DailyTarget(*Dailies::Find("all")), 18);
    EXPECT_EQ(progress.DailyTarget(*Dailies::Find("gold")), 1300);
    // Two objectives read the same counter, each up to its own target: 20 wins show as 3 for
    // 'campaign' and as 20 for 'campaign-25'.
    progress.CountDaily("campaign", 20);
    EXPECT_EQ(progress.DailyProgress("campaign"), 3);
    EXPECT_EQ(progress.DailyProgress("campaign-25"), 20);
}

TEST_F(DailiesTest, ClaimingAllReachesTheObjectivesThatCountClaimsAndReportsWhatWasPaid) {
    // Ten thousand is beyond the targets of the objectives that use these counters. Claiming those
    // raises the count of claims, which completes further objectives, so ClaimAll has to go on
    // until nothing new opens. The reported sum must match what the player, who started with
    // nothing, now holds.
    for (const char* counter : {"campaign", "energy", "gold", "upgrade", "arena", "gift"})
        progress.CountDaily(counter, 10'000);
    const DailyReward sum = progress.ClaimAll(now).value();
    EXPECT_EQ(progress.DailyClaimed.size(), 16u);
    EXPECT_EQ(std::tie(sum.Training, sum.EmberCores, sum.Xp, sum.Energy), std::tuple(6100, 64, 2500, 12));
    EXPECT_EQ(std::tie(sum.Training, sum.Gold, sum.Xp), std::tie(progress.Training, progress.Gold, progress.PlayerXp));
    EXPECT_FALSE(progress.HasDailyToClaim(now));
    EXPECT_TRUE(progress.HasDailyToClaim(now.AddHours(6))) << "the next period's gift";
}

TEST_F(DailiesTest, TheCalendarCountsClaimsAndItsLastDayNeedsAnOwnedFighter) {
    // The calendar moves by claims, not by dates: these three days in March take its days 1, 2 and
    // 3, and the days missed in between cost nothing.
    for (const int day : {1, 9, 30})
        EXPECT_TRUE(progress.ClaimLogin(GameTime::From(2027, 3, day, 12)));
    const int wraps = progress.WithGear({}).Gear(GearPiece::Wraps).Index();
    EXPECT_EQ(progress.Pieces[wraps], 5);

    now = GameTime::From(2027, 4, 30, 12);
    EXPECT_EQ(progress.LoginCalendarDay(now), 1);
    // The month is set along with the count, because claims stored for another month do not count
    // and the calendar would stand at day 1 again.
    progress.LoginMonth = "2027-04";
    progress.LoginMonthClaims = 29;
    // ClaimAll cannot choose a fighter, so it leaves the last day waiting. It is then refused for
    // 'oru', who is not owned, and paid for 'kaze'. The cores are 5 from each of the three claims
    // in March and 150 from this one.
    EXPECT_EQ(progress.ClaimAll(now)->EmberCores, 0);
    EXPECT_TRUE(progress.LoginNeedsFighter(now));
    EXPECT_FALSE(Do({Actions::ClaimLogin, "oru"}).Ok);
    EXPECT_TRUE(Do({Actions::ClaimLogin, "kaze"}).Ok);
    EXPECT_EQ(progress.For("kaze").Scales, 15);
    EXPECT_EQ(progress.EmberCores, 3 * 5 + 150);

    EXPECT_EQ(Dailies::LoginReward(30, 31), (DailyReward{.Scrolls = {{0, 0, 0, 30}}, .EmberCores = 5, .Xp = 50}));
    // Day 28 pays 200 XP in a month of 30 days but 400 in one of 28, where it is the last day.
    EXPECT_EQ(Dailies::LoginReward(28, 30),
              (DailyReward{.SummonStones = 15, .ArenaMedals = 30, .EmberCores = 80, .Xp = 200}));
    EXPECT_EQ(Dailies::LoginReward(28, 28).Xp, 400);
}

TEST_F(AchievementsTest, MeasuresTheProgress) {
    progress.For("oru") = {.Id = "oru", .Level = 12, .GearTier = 3, .Rank = 2, .Unlocked = true};
    // Ashen is not unlocked, so the best level stays at the 12 of 'oru' and this 40 must not
    // count.
    progress.For("ashen").Level = 40;
    // A better rank is a smaller number, so progress is counted from the bottom of the ladder: the
    // last place but one gives 2.
    progress.ArenaBestRank = content.Arena.Size - 1;
    progress.Campaigns["champions"].MissionsCleared = 2;
    const std::pair<const char*, int> cases[] = {
        {"player-level", 1},   {"story-main", 0},  {"story-champions", 2}, {"fighters", 6},
        {"team-champions", 1}, {"team-hollow", 0}, {"level", 12},          {"rank", 2},
        {"gear", 3},           {"arena-rank", 2},
    };
    for (const auto& [id, value] : cases)
        EXPECT_EQ(Achievements::Progress(*Achievements::Find(id), progress, content), value) << id;
}

TEST_F(AchievementsTest, StepsAreClaimedOneAtATime) {
    const Achievement* wins = Achievements::Find("campaign-wins");
    // A thousand wins reach the targets of the five steps at once, yet one call pays one step, and
    // the loop ends at the first empty result.
    progress.CountTotal("campaign", 1000);
    std::vector<DailyReward> paid;
    while (const auto reward = progress.ClaimAchievement(wins, content))
        paid.push_back(*reward);
    ASSERT_EQ(paid.size(), 5u);
    EXPECT_EQ(paid[2], (DailyReward{.Gold = 15000, .Energy = 24, .Xp = 260}));
    EXPECT_FALSE(progress.HasAchievementToClaim(content));
    EXPECT_EQ(Achievements::Find("player-level")->Steps[0].Reward.Xp, 0);
}

// A claimed count below none, as a server's copy may hold it, claims from the first step and pays each step once.
TEST_F(AchievementsTest, AClaimedCountBelowNoneClaimsEachStepOnceFromTheFirst) {
    const Achievement* wins = Achievements::Find("campaign-wins");
    progress.CountTotal("campaign", 1000);
    // Used as an index as it stands, -1 would read before the first step. It has to count as none,
    // and each claim must then move the stored count on, or the loop would not end.
    progress.AchievementsClaimed[wins->Id] = -1;
    EXPECT_EQ(Achievements::Next(*wins, progress), &wins->Steps[0]);
    int paid = 0;
    while (progress.ClaimAchievement(wins, content))
        ++paid;
    EXPECT_EQ(paid, static_cast<int>(wins->Steps.size()));
    EXPECT_EQ(progress.AchievementsClaimed.Get(wins->Id), static_cast<int>(wins->Steps.size()));
}

TEST_F(AchievementsTest, TheTableFitsTheShippedRosterAndFaultsAreNamed) {
    EXPECT_NO_THROW(Achievements::Check(Roster::Parse(ReadResource("Data/Roster.json"))));
    // Targets must rise strictly, so 2 followed by 2 is a fault. The real table fails here because
    // it is checked against the fixture's small roster, which lacks 'zyra'; with the shipped
    // roster it passes.
    const std::pair<std::vector<Achievement>, const char*> cases[] = {
        {{{.Id = "a"}, {.Id = "a"}}, "Two achievements share the id 'a'."},
        {{{.Id = "a", .Steps = {{2}, {2}}}}, "Achievement 'a' needs rising targets."},
        {Achievements::All, "Achievement 'story-main' pays scales of 'zyra', who is not in the roster."},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { Achievements::Check(roster, test.first); }, ThrowsMessage<FormatError>(StrEq(test.second)));
}

} // namespace
} // namespace Quenvarrith
