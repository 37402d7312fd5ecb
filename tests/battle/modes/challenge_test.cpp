/*
 * Tests the daily challenges, from the calendar that opens them to the reward paid at the end. The
 * static functions of Challenges work out open days and rewards by tier, and the player's progress
 * keeps the tries, the tiers won and the challenge under way. StartChallenge spends a try and must
 * come before CompleteChallenge, which pays for a win and closes the challenge either way.
 * AutoWinChallenge does both at once for a tier already won.
 */
#include "battle/content/challenges.h"

#include "battle/growth/costs.h"
#include "support/battle/mode_test.h"

namespace Quenvarrith {
namespace {

using testing::ElementsAre;

// Every challenge has tiers of the levels 1, 30 and 60.
class ChallengeTest : public Testing::ModeTest {
protected:
    // The result of Find is followed unchecked, so the id must be one that the test content has.
    DailyReward RewardOf(std::string_view id, int tier) const {
        return Challenges::RewardFor(*challenges.Find(id), tier);
    }

    // Declared before the two pointers because they are looked up through it while the fixture is
    // built.
    const Challenges& challenges = content.Challenges;
    const DailyChallenge* training = challenges.Find("training");
    const DailyChallenge* weekend = challenges.Find("stones");
};

TEST_F(ChallengeTest, OpensOnItsWeekdays) {
    // 22 October 2026 is a Thursday, two days before the weekend opens, and the weekend challenge
    // is the one missing from that day's list.
    EXPECT_EQ(Challenges::DaysUntilOpen(*weekend, "2026-10-22"), 2);
    EXPECT_EQ(Challenges::DaysUntilOpen(*weekend, "2026-10-24"), 0);
    EXPECT_THAT(Challenges::OpenWeekdays(*weekend), ElementsAre("Sat", "Sun"));
    EXPECT_EQ(challenges.OpenOn("2026-10-22").size(), challenges.List.size() - 1);
    // A text that is no date gives the weekday of 1 January 2000, a Saturday.
    EXPECT_EQ(Challenges::Weekday("some day"), "Sat");

    EXPECT_FALSE(progress.StartChallenge(weekend, 1, now));
    // The game's day turns at one in the morning, so 00:59 on Monday still finds the weekend
    // challenge open.
    EXPECT_TRUE(progress.StartChallenge(weekend, 1, GameTime::From(2026, 10, 26, 0, 59))); // Still the game's Sunday.
}

TEST_F(ChallengeTest, PaysItsMaterialByTier) {
    EXPECT_EQ(RewardOf("training", 3), DailyReward{.Training = 750});
    EXPECT_EQ(RewardOf("scrolls", 1), DailyReward{.Scrolls = Progression::Scrolls(ScrollKind::Novice, 18)});
    EXPECT_EQ(RewardOf("gear-tank", 3),
              (DailyReward{.PiecesEach = 8, .GearRole = Role::Tank, .GearGrade = GearGrade::Rare}));
    // Multiplied by 7 before the division by 2, as whole numbers would otherwise lose the half too
    // early.
    EXPECT_EQ(RewardOf("gold", 2), DailyReward{.Gold = Shop::Tidy(Shop::GoldFor(12) * 7 / 2)});
    EXPECT_EQ(RewardOf("stones", 3), DailyReward{.SummonStones = 3});
    EXPECT_EQ(RewardOf("scales", 3), DailyReward{.ScalesEach = 1});
    EXPECT_EQ(Challenges::CampaignTierAt(60), 25);
}

TEST_F(ChallengeTest, TiersOpenOneAtATimeAndEveryStartSpendsATry) {
    EXPECT_FALSE(progress.StartChallenge(nullptr, 1, now));
    EXPECT_FALSE(progress.StartChallenge(training, 2, now));
    // An auto-win needs an earlier win of the same tier, and so does the start of the tier above.
    EXPECT_FALSE(progress.AutoWinChallenge(challenges, training, 1, {"kaze"}, now));

    ASSERT_TRUE(progress.StartChallenge(training, 1, now));
    EXPECT_EQ(progress.CompleteChallenge(challenges, true, {"kaze"}).Training, 250);
    ASSERT_TRUE(progress.StartChallenge(training, 2, now));
    // A loss pays nothing but still ends the challenge, so completing it again is an error.
    EXPECT_EQ(progress.CompleteChallenge(challenges, false, {"kaze"}), DailyReward{});
    EXPECT_EQ(ErrorOf([&] { progress.CompleteChallenge(challenges, true, {"kaze"}); }),
              "There is no challenge under way.");
    // The refusal for 'ashen' must not use up a try, or the auto-win after it would fail.
    EXPECT_FALSE(progress.AutoWinChallenge(challenges, training, 1, {"ashen"}, now));
    EXPECT_TRUE(progress.AutoWinChallenge(challenges, training, 1, {"kaze"}, now));

    // Two wins of 250 make 500, and the daily count leaves out the loss. The win, the loss and the
    // auto-win have used the day's three tries; the next day gives new ones and keeps tier 2 open.
    EXPECT_EQ(progress.Training, 500);
    EXPECT_EQ(progress.DailyCounts.Get("challenge"), 2);
    EXPECT_FALSE(progress.StartChallenge(training, 1, now));
    EXPECT_TRUE(progress.StartChallenge(training, 2, now.AddDays(1)));
}

TEST_F(ChallengeTest, TheRewardShowsScalesThatBecameCores) {
    // A fighter at the highest rank has no use for scales, so the one for 'kaze' is paid as an
    // ember core, and the returned reward has to say so. 'vex' still gets a scale.
    progress.For("kaze").Rank = Progression::MaxRank;
    ASSERT_TRUE(progress.StartChallenge(challenges.Find("scales"), 1, now));
    EXPECT_EQ(progress.CompleteChallenge(challenges, true, {"kaze", "vex"}).EmberCores, 1);
    EXPECT_EQ(progress.EmberCores, 1);
    EXPECT_EQ(progress.For("vex").Scales, 1);
}

} // namespace
} // namespace Quenvarrith
