/*
 * Checks raids from the first stage to the boss: lanes, marks, raid energy and the state that
 * fighters carry between stages. The tests start a raid on the progress, complete its stages in
 * order and read the run kept there. Winning the last stage clears that run, and the count of
 * cleared raids decides what can be started or won at once.
 */
#include "battle/content/raids.h"

#include "battle/combat/battle_engine.h"
#include "support/battle/mode_test.h"

#include <cmath>

namespace Quenvarrith {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Raid 1 has three stages and a second lane for the Hollow; raid 2 has two stages.
class RaidTest : public Testing::ModeTest {
protected:
    // Hands the carried state back as it was, so a win through this helper wears nobody down. The
    // result is the marks paid for the stage.
    int Win(const PlayerProgress::Ids& squad = {"kaze"}) {
        return progress.CompleteRaidStage(raids, true, squad, progress.RaidCarried(squad));
    }

    const Raids& raids = content.Raids;
};

TEST_F(RaidTest, EveryLaneEndsAtTheGiantBoss) {
    EXPECT_EQ(raids.Enemies(1, 1, 0).at(0).Name, "Thrum");
    EXPECT_EQ(raids.Enemies(1, 1).at(0).Name, "Hollow Gorran");
    const std::vector<CharacterDefinition> last = raids.Enemies(1, 1, 2);
    EXPECT_EQ(last.at(0).Name, "The Queen");
    // The boss is built from sable with three times the health, and just the first enemy is the
    // giant.
    EXPECT_EQ(last.at(0).Stats.Health, 3 * roster.Find("sable")->Stats.Health);
    EXPECT_TRUE(last.at(0).Giant);
    EXPECT_FALSE(last.at(1).Giant);
}

TEST_F(RaidTest, BeatingABossPaysABonusOnceAndOpensTheNextRaid) {
    EXPECT_EQ(ErrorOf([&] { progress.StartRaid(raids, 2); }), "Raid 2 is not unlocked.");
    progress.StartRaid(raids, 1);
    EXPECT_EQ(Win(), 6);
    EXPECT_EQ(progress.Run.Lane, 0);
    // Winning the first stage without a choice has settled the run on lane 0, so it is too late to
    // choose.
    EXPECT_FALSE(progress.ChooseRaidLane(raids, 1));
    EXPECT_EQ(Win(), 6);
    EXPECT_EQ(Win(), 57);
    EXPECT_EQ(progress.Run, RaidRun{});
    EXPECT_FALSE(progress.LeaveRaid());

    // The first clear of raid 2 pays 76 at the boss and the second pays 16, so the bonus paid once
    // is 60.
    for (const int bossMarks : {76, 16}) {
        progress.StartRaid(raids, 2);
        EXPECT_EQ(Win(), 8);
        EXPECT_EQ(Win(), bossMarks);
    }
    EXPECT_EQ(progress.RaidsCleared, 2);
    // Raid 1 gave 6 + 6 + 57 = 69, and raid 2 gave 8 + 76 = 84 and then 8 + 16 = 24.
    EXPECT_EQ(progress.RaidMarks, 69 + 84 + 24);
}

TEST_F(RaidTest, ATeamLaneNeedsThreeOfTheTeamAndPaysMore) {
    for (const char* id : {"ashen", "marrow", "thrum"})
        progress.For(id).Unlocked = true;
    progress.StartRaid(raids, 1);
    EXPECT_FALSE(progress.ChooseRaidLane(raids, 2));
    EXPECT_TRUE(progress.ChooseRaidLane(raids, 1));
    EXPECT_EQ(ErrorOf([&] { Win({"ashen", "marrow", "kaze"}); }), "This raid fight needs 3 of Hollow in the squad.");
    EXPECT_EQ(Win({"ashen", "marrow", "thrum"}), 9);
    EXPECT_EQ(Win({"ashen", "marrow", "thrum"}), 9);
    // The rule of three holds for the lane's two stages, which pay 9 instead of 6. The boss takes
    // any squad and pays the same 57 as on the other lane.
    EXPECT_EQ(Win({"kaze"}), 57);
}

TEST_F(RaidTest, FightersCarryTheirStateAndTheFallenStayOut) {
    const PlayerProgress::Ids squad = {"kaze", "vex"};
    progress.StartRaid(raids, 1);
    ASSERT_TRUE(progress.StartRaidFight(raids, now));
    // A loss keeps the stage but still stores the state. Health is held to at most 1 and awakening
    // to at most 100, so 7 and 250 are cut down.
    progress.CompleteRaidStage(raids, false, squad, {{0.5f, 7}, {{0, 2}, {0, 1}}, {40, 250}});
    EXPECT_FALSE(progress.Run.Fighting);
    EXPECT_EQ(progress.Run.Stage, 0);
    EXPECT_THAT(progress.RaidCarried(squad).Health, ElementsAre(0.5f, 1));
    EXPECT_THAT(progress.RaidCarried(squad).Awakening, ElementsAre(40, 100));

    // A health that is not a number counts as fallen, which also clears kaze's energy and
    // awakening. Vex, for whom no usable energy or awakening is given, still has the earlier
    // values.
    progress.CompleteRaidStage(raids, true, squad, {{NAN, 0.25f}, {}, {10, NAN}});
    EXPECT_THAT(progress.RaidCarried(squad).Health, ElementsAre(0, 0.25f));
    EXPECT_THAT(progress.RaidCarried(squad).Energy, ElementsAre(IsEmpty(), ElementsAre(0, 1)));
    EXPECT_THAT(progress.RaidCarried(squad).Awakening, ElementsAre(0, 100));
    EXPECT_EQ(ErrorOf([&] { Win(squad); }), "'kaze' is out of this raid.");
    EXPECT_EQ(ErrorOf([&] { progress.CompleteRaidStage(raids, true, {"vex"}, {}); }),
              "Every fighter in the squad needs a health.");
}

TEST_F(RaidTest, SpendingFromTheCapRestartsTheRefillClock) {
    progress.StartRaid(raids, 1);
    EXPECT_TRUE(progress.StartRaidFight(raids, now.AddMinutes(1)));
    EXPECT_TRUE(progress.StartRaidFight(raids, now.AddMinutes(2)));
    EXPECT_EQ(progress.RaidEnergy, 30);
    // A fight costs 10, so 50 becomes 40 and then 30. The clock starts at the first spend, from
    // the cap, and the second leaves it alone.
    EXPECT_EQ(progress.RaidEnergyCounted, now.AddMinutes(1));
    progress.RaidEnergy = 9;
    EXPECT_FALSE(progress.StartRaidFight(raids, now));
}

TEST_F(RaidTest, AStoredRunThatDoesNotExistIsRefused) {
    // With this many raids cleared, a locked raid cannot be the reason for a refusal. Raid 3 does
    // not exist, and raid 1 has stages 0 to 2.
    progress.RaidsCleared = 99;
    for (const RaidRun& run : {RaidRun{.Raid = 3}, RaidRun{.Raid = 1, .Stage = 3}}) {
        progress.Run = run;
        EXPECT_FALSE(progress.ChooseRaidLane(raids, 0));
        EXPECT_FALSE(progress.StartRaidFight(raids, now));
        EXPECT_EQ(ErrorOf([&] { Win(); }), "There is no raid fight to complete.");
        // Leaving has to work even for such a run, or the player would be stuck in it.
        EXPECT_TRUE(progress.LeaveRaid());
    }
}

TEST_F(RaidTest, AClearedRaidCanBeWonAtOnce) {
    EXPECT_EQ(progress.AutoWinRaid(raids, 1, now), -1);
    progress.RaidsCleared = 1;
    // Three stages at 10 energy each take 30 of the 50, and the 20 left are too few for another
    // go. The day counts three raid fights, one for each stage.
    EXPECT_EQ(progress.AutoWinRaid(raids, 1, now), 24);
    EXPECT_EQ(progress.AutoWinRaid(raids, 1, now), -1);
    EXPECT_EQ(progress.RaidEnergy, 20);
    EXPECT_EQ(progress.RaidMarks, 24);
    EXPECT_EQ(progress.DailyCounts.Get("raid"), 3);
}

} // namespace
} // namespace Quenvarrith
