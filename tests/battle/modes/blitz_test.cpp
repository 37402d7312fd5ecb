/*
 * Tests Blitz, in which a player looks for rivals, fights one and builds a streak. The static
 * functions work out points, weeks, offers and the rival's strength from their arguments alone.
 * The player's progress holds the state: FindBlitzRival has to come before StartBlitz, and
 * CompleteBlitz closes the fight, pays points and moves the streak. Fighters who took part must
 * rest before they can fight again, and points lead to weekly milestones and purchases.
 */
#include "battle/modes/blitz.h"

#include "support/battle/mode_test.h"

#include <climits>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;

class BlitzTest : public Testing::ModeTest {
protected:
    // The result of the search is ignored on purpose of reuse: where offers are already waiting it
    // returns false, and the fight starts against the first of those.
    void Start(const PlayerProgress::Ids& squad) {
        progress.FindBlitzRival(roster, 1, now);
        progress.StartBlitz(roster, squad, 0, now);
    }
};

// A win is worth 10 points plus 5 for each win before it, up to 55 at the tenth, then cut by the
// squad's share of the rival's power. At streak 15 with half the power, 55 * 500 / 1000 gives 27.
// A rival power of 0 pays in full instead of dividing by zero.
TEST_F(BlitzTest, PointsGrowWithTheStreakAndShrinkForAWeakSquad) {
    EXPECT_EQ(Blitz::PointsFor(1, 1000, 1000), 10);
    EXPECT_EQ(Blitz::PointsFor(1, 200, 1000), 2);
    EXPECT_EQ(Blitz::PointsFor(15, 500, 1000), 27);
    EXPECT_EQ(Blitz::PointsFor(10, 500, 0), 55);
    EXPECT_EQ(Blitz::RivalStrengthPercent(1), 66);
    EXPECT_EQ(Blitz::RivalStrengthPercent(15), 120);
}

TEST_F(BlitzTest, TheWeekTurnsOnMondayAtOne) {
    const GameTime turn = GameTime::From(2026, 10, 19, 1);
    // Half past midnight on Monday still belongs to the week that began on the 12th.
    EXPECT_EQ(Blitz::Week(turn.AddMinutes(-30)), "2026-10-12");
    EXPECT_EQ(Blitz::Week(turn), "2026-10-19");
    EXPECT_EQ(Blitz::WeekEnds(turn.AddMinutes(-30)), turn);
}

TEST_F(BlitzTest, RivalsAreDrawnFromTheReleasedFighters) {
    // This seed draws 0.966, 0.851 and 0.891 first. The last of the fourteen fighters is not released yet.
    const std::vector<BlitzRival> offers = Blitz::Offer(roster, 819304719, now);
    // The seed's first draw, 0.966, is index 12 among the thirteen released fighters and finds
    // 'oru'. Without a date the release days are not looked at, and the same draw is index 13 of
    // fourteen, 'brask'. The level stays 0 until the rival is fitted to a squad.
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_THAT(offers[0].Squad, ElementsAre("oru", "gorran", "sable", testing::_, testing::_));
    EXPECT_EQ(offers[0].Level, 0);
    EXPECT_EQ(Blitz::Offer(roster, 819304719, std::nullopt)[0].Squad[0], "brask");
}

TEST_F(BlitzTest, ARivalIsTrimmedAndLevelledToTheSquad) {
    const BlitzRival offer{{"ashen", "marrow", "vessel", "thrum", "sable"}};
    const std::vector<std::string> pair = {"ashen", "marrow"};
    // Undoes the 120 per cent that a rival has at a long streak: it gives the squad power for
    // which this pair at this level is the fitting rival.
    const auto squadPowerFacing = [&](int level) { return Blitz::Power(roster, pair, level) * 100 / 120; };
    EXPECT_EQ(Blitz::Against(roster, offer, 2, squadPowerFacing(17), 10), (BlitzRival{pair, 17}));
    // Even at level 1 a rival may be too strong, and then fighters are taken off the end. The pair
    // is still accepted for a squad with 92 per cent of the fitting power, but at 90 per cent one
    // fighter is left. One fighter at level 1 is the least, and the whole offer at level 60 the
    // most, even for the largest int.
    EXPECT_EQ(Blitz::Against(roster, offer, 5, squadPowerFacing(1) * 92 / 100, 10), (BlitzRival{pair, 1}));
    EXPECT_THAT(Blitz::Facing(roster, offer, 5, squadPowerFacing(1) * 90 / 100, 10), ElementsAre("ashen"));
    EXPECT_EQ(Blitz::Against(roster, offer, 5, 0, 1), (BlitzRival{{"ashen"}, 1}));
    EXPECT_EQ(Blitz::Against(roster, offer, 5, INT32_MAX, 10), (BlitzRival{offer.Squad, 60}));
}

TEST_F(BlitzTest, WinsBuildAStreakThatALossEnds) {
    for (const int points : {10, 15}) {
        Start(roster.PlayerTeam);
        EXPECT_EQ(progress.CompleteBlitz(roster, true), points);
        // Moving the clock by the full rest lets the same team fight the second time.
        now = now + Blitz::Rest;
    }
    Start({"kaze"});
    EXPECT_EQ(progress.CompleteBlitz(roster, false), 0);
    EXPECT_EQ(progress.BlitzStreak, 0);
    EXPECT_EQ(progress.BlitzBest, 2);
    EXPECT_EQ(progress.BlitzPoints, 25);
    EXPECT_EQ(progress.BlitzWeekPoints, 25);
    EXPECT_EQ(ErrorOf([&] { progress.CompleteBlitz(roster, true); }), "There is no Blitz fight to complete.");
}

// Looking for a new rival while a fight is open gives that fight up and clears the streak. The
// next search returns false, as offers are then waiting. Rest runs from the start of the fight, so
// 90 of the 120 minutes remain after half an hour.
TEST_F(BlitzTest, AbandoningAFightEndsTheStreakAndTheSquadStillRests) {
    EXPECT_EQ(ErrorOf([&] { progress.StartBlitz(roster, {"kaze"}, 0, now); }),
              "There is no such Blitz rival to fight.");
    progress.BlitzStreak = 4;
    Start({"kaze", "vex"});
    EXPECT_TRUE(progress.FindBlitzRival(roster, 2, now));
    EXPECT_FALSE(progress.FindBlitzRival(roster, 3, now));
    EXPECT_EQ(progress.BlitzStreak, 0);
    EXPECT_FALSE(progress.Rival);
    EXPECT_EQ(progress.BlitzRestLeft("kaze", now.AddMinutes(30)), TimeSpan::FromMinutes(90));
    // The first resting fighter in the squad's own order is named, which is 'vex' although 'kaze'
    // rests too.
    EXPECT_EQ(ErrorOf([&] { Start({"lumae", "vex", "kaze"}); }), "'vex' is still resting from a Blitz fight.");
}

TEST_F(BlitzTest, PointsReachMilestonesAndBuyGoods) {
    progress.BlitzWeekPoints = 130;
    // Both milestones reached are claimed in one call, and a second call has nothing left to pay.
    EXPECT_EQ(progress.BlitzMilestonesWaiting(), 2);
    EXPECT_EQ(progress.ClaimBlitzMilestones(now), progress.WithGear({.SummonStones = 5, .Gold = 2000}));
    EXPECT_EQ(progress.ClaimBlitzMilestones(now), std::nullopt);
    EXPECT_EQ(progress.Gold, 2000);

    // The stones cost 60, so 119 points buy them once and leave 59, one short of a second
    // purchase.
    progress.BlitzPoints = 119;
    EXPECT_FALSE(progress.BuyBlitz("nothing"));
    EXPECT_TRUE(progress.BuyBlitz("stones"));
    EXPECT_FALSE(progress.BuyBlitz("stones"));
    EXPECT_EQ(progress.BlitzPoints, 59);
    EXPECT_EQ(progress.SummonStones, 10);
}

// A negative claimed count is taken as none, so neither extra milestones are paid nor does the
// subtraction overflow at INT_MIN. After a claim the stored count is back in range, and a count
// above the milestones leaves nothing to claim.
TEST_F(BlitzTest, AClaimedCountOutsideTheMilestonesClaimsOnlyThoseReached) {
    progress.BlitzWeekPoints = 130; // Two milestones.
    for (const int claimed : {-1, INT_MIN}) {
        progress.BlitzMilestonesClaimed = claimed;
        progress.Gold = 0;
        EXPECT_EQ(progress.BlitzMilestonesWaiting(), 2) << claimed;
        EXPECT_EQ(progress.ClaimBlitzMilestones(now), progress.WithGear({.SummonStones = 5, .Gold = 2000})) << claimed;
        EXPECT_EQ(progress.BlitzMilestonesClaimed, 2);
    }
    progress.BlitzMilestonesClaimed = INT_MAX;
    EXPECT_EQ(progress.BlitzMilestonesWaiting(), 0);
    EXPECT_EQ(progress.ClaimBlitzMilestones(now), std::nullopt);
}

} // namespace
} // namespace Quenvarrith
