/*
 * Checks how timed events come round, who may fight in them and what they pay. The tests start an
 * event battle on a player's progress, complete it through one helper and compare points,
 * milestones and rewards with the standing kept for that run. A battle has to be started before it
 * can be completed, while the drill is fed by counted daily activity and paid through a claim. The
 * event content stays constant; the progress and the clock are what the tests change.
 */
#include "battle/content/events.h"

#include "support/battle/mode_test.h"

namespace Quenvarrith {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class EventTest : public Testing::ModeTest {
protected:
    // The ids keep the order in which On gives the runs, so ElementsAre below checks that order
    // too.
    std::vector<std::string> RunsAt(GameTime time) const {
        std::vector<std::string> ids;
        for (const EventRun& run : events.On(time))
            ids.push_back(run.Id);
        return ids;
    }

    // Completes the battle under way as won. The clock is read at the moment of the call, so a
    // test that moves now first completes the battle at the later time.
    EventResult Win(const PlayerProgress::Ids& squad) {
        return progress.CompleteEvent(events, roster, true, squad, now);
    }

    const Events& events = content.Events;
    // Members are initialised in the order of declaration, so events must stay above this one. The
    // run is a copy taken at the starting time and does not follow the clock when a test moves it.
    const EventRun ember = events.Current(now);
};

TEST_F(EventTest, RotationsTurnAtOneInTheMorning) {
    EXPECT_EQ(ember.Starts, GameTime::From(2026, 10, 18, 1));
    EXPECT_EQ(ember.Ends, GameTime::From(2026, 10, 21, 1));
    // At 00:59 on the 18th storm is still on; one minute later its three days are over and ember
    // takes its place.
    EXPECT_THAT(RunsAt(GameTime::From(2026, 10, 18, 0, 59)),
                ElementsAre("storm@2026-10-15", "stone@2026-10-16", "champions-show@2026-10-12", "march@2026-10-12"));
    EXPECT_THAT(RunsAt(GameTime::From(2026, 10, 19, 1)),
                ElementsAre("ember@2026-10-18", "tide@2026-10-19", "hollow-show@2026-10-19", "drill@2026-10-19"));
    EXPECT_THAT(RunsAt(GameTime::From(2026, 11, 2, 1)),
                ElementsAre("stone@2026-11-02", "tide@2026-10-31", "hollow-show@2026-11-02", "launch@2026-11-02",
                            "drill@2026-11-02"));
    EXPECT_THAT(RunsAt(GameTime::From(2026, 11, 9, 1)), Not(Contains("launch@2026-11-02")));
}

TEST_F(EventTest, EachEventHasItsSquadRule) {
    ASSERT_TRUE(progress.StartEvent(events, "ember", 1, now));
    // The refusal leaves the battle under way, which is why the next win needs no new start.
    EXPECT_EQ(ErrorOf([&] { Win({"vex"}); }), "The squad needs a Ember fighter.");
    EXPECT_EQ(Win({"vex", "kaze"}).Points, 10);

    progress.For("ashen").Unlocked = true;
    ASSERT_TRUE(progress.StartEvent(events, "hollow-show", 1, now)); // Open to any squad.
    EXPECT_EQ(Win({"kaze"}).Points, 10);
    // Winning tier 1 has opened tier 2. The points are ten times the tier: 10, then 20.
    ASSERT_TRUE(progress.StartEvent(events, "hollow-show", 2, now));
    EXPECT_EQ(ErrorOf([&] { Win({"ashen", "kaze"}); }), "The squad must be all Hollow.");
    EXPECT_EQ(Win({"ashen"}).Points, 20);

    // With no tier given, the all Hollow rule applies. A null fighter is refused even at tier 1,
    // which is open to any squad.
    EXPECT_FALSE(Events::Allows(*events.Find("hollow-show"), {roster.Find("kaze")}));
    EXPECT_FALSE(Events::Allows(*events.Find("hollow-show"), {nullptr}, 1));
}

TEST_F(EventTest, AWinPaysTheMilestonesThatItPasses) {
    progress.Join(ember) = {.Points = 10, .Best = 2};
    ASSERT_TRUE(progress.StartEvent(events, "ember", 3, now));
    // A win at tier 3 adds 30 points, so the standing goes from 10 to 40, 70 and 100. The first
    // win passes a step that pays 500 training, the second passes none and the third passes one
    // that pays 5 scales.
    EXPECT_EQ(Win({"kaze"}).Reward.Training, 500);
    EXPECT_EQ(progress.AutoWinEvent(events, roster, "ember", 3, {"kaze"}, now)->Milestones, 0);
    EXPECT_EQ(progress.AutoWinEvent(events, roster, "ember", 3, {"kaze"}, now)->Scales, 5);
    EXPECT_EQ(*progress.Standing(ember), (EventStanding{.Points = 100, .Best = 3, .Tries = 3}));
    EXPECT_EQ(progress.Training, 500);
    EXPECT_EQ(progress.For("ashen").Scales, 5);
    EXPECT_EQ(Events::NextMilestone(100)->Points, 180);
    EXPECT_EQ(Events::NextMilestone(1000), nullptr);

    // The three tries are used up, automatic wins included, so a start is refused until the
    // refresh that falls within the next hour.
    EXPECT_FALSE(progress.StartEvent(events, "ember", 1, now));
    EXPECT_TRUE(progress.StartEvent(events, "ember", 1, now.AddHours(1))); // A new refresh period.
}

TEST_F(EventTest, RefusesWhatIsNotOnOrNotReached) {
    EXPECT_FALSE(progress.StartEvent(events, "storm", 1, now));
    // The drill has a run at this time, but it is not an event that can be started as a battle.
    EXPECT_FALSE(progress.StartEvent(events, "drill", 1, now));
    EXPECT_FALSE(progress.StartEvent(events, "ember", 2, now));
    EXPECT_FALSE(progress.AutoWinEvent(events, roster, "ember", 1, {"kaze"}, now));
    EXPECT_EQ(ErrorOf([&] { Win({"kaze"}); }), "There is no event battle under way.");
    progress.Join(ember).Best = 1;
    EXPECT_FALSE(progress.AutoWinEvent(events, roster, "ember", 1, {"vex"}, now));
    // None of the refused attempts above has used up a try.
    EXPECT_EQ(progress.EventTriesLeft(ember), 3);
}

TEST_F(EventTest, ABattleThatOutlastsItsRunPaysNothing) {
    ASSERT_TRUE(progress.StartEvent(events, "ember", 1, now));
    now = now.AddDays(12); // The same event again, in a later run.
    progress.Forget(events, now);
    // Forget keeps the standing of a run that is over while its battle is still under way.
    EXPECT_NE(progress.Standing(ember), nullptr);
    EXPECT_EQ(Win({"kaze"}).Points, 0);
    EXPECT_FALSE(progress.EventUnderway);
    ASSERT_TRUE(progress.StartEvent(events, "ember", 1, now));
    EXPECT_EQ(progress.Standing(ember), nullptr);
}

/// Activity worth 255 points in the drill's week, which reaches two steps that pay 500 training.
void ReachTwoDrillSteps(PlayerProgress& progress) {
    // The 18th and the 26th lie just outside the drill's week, which runs from the 19th to the
    // 25th, so their large arena counts must add nothing to the 255.
    progress.ActivityOn("2026-10-18")["arena"] = 100;
    progress.ActivityOn("2026-10-19") = {{"arena", 20}, {"energy", 5}, {"gold", 9000}};
    progress.ActivityOn("2026-10-25")["summon"] = 10;
    progress.ActivityOn("2026-10-26")["arena"] = 100;
}

TEST_F(EventTest, ActivityDuringAMilestoneRunIsClaimedOnce) {
    const EventRun drill = *events.RunOf("drill", now);
    ReachTwoDrillSteps(progress);
    EXPECT_EQ(progress.EventMilestonesWaiting(drill), 2);

    const EventResult result = progress.ClaimEventMilestones(events, "drill", now).value();
    EXPECT_EQ(result.Points, 255);
    EXPECT_EQ(result.Milestones, 2);
    EXPECT_EQ(progress.Training, 500);
    EXPECT_EQ(progress.For("oru").Scales, 5);
    EXPECT_FALSE(progress.ClaimEventMilestones(events, "drill", now));

    // The largest count must not overflow the points. It reaches the eight steps left after the
    // first two, and the 500 training already claimed is not paid again.
    progress.ActivityOn("2026-10-20")["raid"] = INT32_MAX;
    const EventResult rest = progress.ClaimEventMilestones(events, "drill", now).value();
    EXPECT_EQ(rest.Milestones, 8);
    EXPECT_EQ(rest.Reward.Training, 0);
    EXPECT_EQ(rest.Reward.GearGrade, GearGrade::Epic);
}

TEST_F(EventTest, AClaimedCountBelowNoneClaimsOnlyTheStepsReached) {
    const EventRun drill = *events.RunOf("drill", now);
    ReachTwoDrillSteps(progress);
    // Taking a negative count at its word would make 2 - (-1) = 3 steps wait, and 2 - INT32_MIN
    // would overflow. Both have to act as zero claimed.
    for (const int claimed : {-1, INT32_MIN}) {
        progress.Join(drill).Claimed = claimed;
        progress.Training = 0;
        EXPECT_EQ(progress.EventMilestonesWaiting(drill), 2) << claimed;
        EXPECT_EQ(progress.ClaimEventMilestones(events, "drill", now).value().Milestones, 2) << claimed;
        EXPECT_EQ(progress.Training, 500);
        EXPECT_EQ(progress.Standing(drill)->Claimed, 2);
    }
}

} // namespace
} // namespace Quenvarrith
