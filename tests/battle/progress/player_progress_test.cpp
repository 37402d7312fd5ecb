/*
 * Exercises the rules of a player's progress in memory: how the clock resets and refills it, how
 * experience pays out, what blocks an upgrade, and which squads, teams and tutorial steps are
 * accepted. The tests mostly set fields of the fixture's `progress` directly and then call the
 * method under test. Time is passed in as an argument, usually as an offset from `now`, which lies
 * exactly on a day turn at one o'clock. State builds up within a test, so later steps rely on what
 * earlier ones left behind.
 */
#include "support/battle/progress_fixture.h"

#include "battle/growth/player_levels.h"
#include "battle/support/errors.h"

namespace Quenvarrith {
namespace {

using namespace Testing;
using enum UpgradeBlock;
using PlayerProgressTest = ProgressFixture;
using Progression::PlayerXpFor;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

TEST_F(PlayerProgressTest, TheDayTurnsAtOneAndThePeriodEverySixHours) {
    // One second before one o'clock on 1 November still belongs to 31 October, so the month and
    // its 31 days are October's too. Periods count from 0 at the day turn, which makes this the
    // fourth, begun at 19:00.
    const GameTime lastSecond = GameTime::From(2026, 11, 1, 0, 59, 59);
    EXPECT_EQ(PlayerProgress::Period(lastSecond), "2026-10-31 3");
    EXPECT_EQ(PlayerProgress::Month(lastSecond), "2026-10");
    EXPECT_EQ(PlayerProgress::DaysInMonth(lastSecond), 31);
    EXPECT_EQ(PlayerProgress::UntilReset(lastSecond), TimeSpan::FromSeconds(1));
    // On the turn itself a whole day remains, not zero.
    EXPECT_EQ(PlayerProgress::UntilReset(now), TimeSpan::FromHours(24));
    EXPECT_EQ(PlayerProgress::Period(now.AddHours(6)), "2026-10-19 1");
    EXPECT_EQ(PlayerProgress::UntilRefresh(now.AddHours(6)), TimeSpan::FromHours(6));
}

TEST_F(PlayerProgressTest, EnergyRefillsUpToTheCapAndKeepsAPartlyRunInterval) {
    struct Case {
        int Before, Minutes, After, CountedMinutes;
    };
    // Energy comes two at a time for a full hour. From 10, 150 minutes hold two whole hours, so it
    // reaches 14 and the count stands at minute 120, keeping the odd 30 minutes. Once the cap of
    // 24 is reached or passed, the count moves up to the present. A clock 90 minutes back takes no
    // energy, but pulls the count back with it.
    for (const Case& test : {Case{10, 150, 14, 120}, {20, 150, 24, 150}, {30, 150, 30, 150}, {10, -90, 10, -90}}) {
        progress = NewPlayer(content);
        progress.Energy = test.Before;
        progress.Tick(now.AddMinutes(test.Minutes));
        EXPECT_EQ(progress.Energy, test.After);
        EXPECT_EQ(progress.EnergyCounted, now.AddMinutes(test.CountedMinutes));
    }

    progress = NewPlayer(content);
    progress.Energy = progress.RaidEnergy = 10;
    progress.Tick(now.AddMinutes(30));
    EXPECT_EQ(progress.RaidEnergy, 12);
    // Raid energy has an interval of its own: the next falls due 43.5 minutes after `now`.
    EXPECT_EQ(progress.UntilNextRaidEnergy(now.AddMinutes(30)), TimeSpan::FromSeconds(810));
    EXPECT_EQ(progress.UntilNextEnergy(now.AddMinutes(30)), TimeSpan::FromMinutes(30));
}

TEST_F(PlayerProgressTest, APeriodADayAndAWeekEachResetTheirOwn) {
    progress.CountDaily("raid", 1);
    progress.ShopRefreshes = progress.EventRuns["a@b"].Tries = progress.ArenaAttacks = progress.BlitzStreak = 2;
    progress.BlitzWeekPoints = 130;
    progress.BlitzSquad.emplace(team.begin(), team.end());
    progress.Rival.emplace();

    // Six hours on is a new period of the same day, so the daily count must stay.
    progress.Tick(now.AddHours(6));
    EXPECT_EQ(progress.ShopRefreshes + progress.EventRuns["a@b"].Tries, 0);
    EXPECT_EQ(progress.DailyCounts.Get("raid"), 1);

    // Gold is in the sum because a mere day turn must not yet pay the week's milestones.
    progress.Tick(now.AddDays(1));
    EXPECT_EQ(progress.DailyCounts.Get("raid") + progress.ArenaAttacks + progress.BlitzStreak + progress.Gold, 0);
    EXPECT_EQ(progress.ActivityOn("2026-10-19").Get("raid"), 1);
    EXPECT_TRUE(progress.Rival) << "the fight under way survives the night";

    // `now` is a Monday, so this turns the week. The 130 points have to be paid out before they
    // are cleared, or the milestones would be lost.
    progress.Tick(now.AddDays(7));
    EXPECT_EQ(progress.Gold, 2000) << "unclaimed milestones are paid";
    EXPECT_EQ(progress.SummonStones, 5);
    EXPECT_EQ(progress.BlitzWeekPoints, 0);
}

TEST_F(PlayerProgressTest, AClockSetBackOverTheDayTurnResetsTheDailiesAgain) {
    const auto play = [&](GameTime at) {
        progress.Tick(at);
        progress.CountDaily("raid", 1);
        progress.DailyClaimed.push_back("raid");
        progress.ArenaAttacks = 2;
    };
    const auto isReset = [&] {
        return progress.DailyCounts.empty() && progress.DailyClaimed.empty() && !progress.ArenaAttacks;
    };
    play(now.AddHours(1));
    // This is 00:59, still 18 October. A day is new when it differs from the stored one, not just
    // when it is later.
    progress.Tick(now.AddMinutes(-1));
    EXPECT_TRUE(isReset());
    EXPECT_EQ(progress.DailyDay, "2026-10-18");

    play(now.AddMinutes(-1));
    progress.Tick(now);
    EXPECT_TRUE(isReset()) << "and again once it is put right";
    EXPECT_EQ(progress.DailyDay, "2026-10-19");
}

TEST_F(PlayerProgressTest, EachLevelGainedPaysItsNumberInEnergyAndTwoStones) {
    progress.PlayerXp = PlayerXpFor(4);
    progress.GainXp(PlayerXpFor(6) - PlayerXpFor(4));
    // Levels 5 and 6 pay 5 and 6 energy, which may pass the cap of 24 that stops the refill.
    EXPECT_EQ(progress.Energy, 24 + 5 + 6);
    EXPECT_EQ(progress.SummonStones, 4);
    EXPECT_EQ(progress.EnergyCounted, now);

    // Paid energy has a higher ceiling, 999. Given a time, the gain also moves the energy count to
    // it.
    progress.GainXp(1'000'000, now.AddHours(1));
    EXPECT_EQ(progress.Energy, 999);
    EXPECT_EQ(progress.EnergyCounted, now.AddHours(1));
}

TEST_F(PlayerProgressTest, AnOfferNamesTheFirstThingThatIsMissing) {
    FighterProgress& record = progress.For("kaze");
    const auto ability = [&](int index) { return progress.Offer(kaze, UpgradeKind::Ability, index); };
    EXPECT_EQ(progress.Offer(*roster.Find("oru"), UpgradeKind::Rank), UpgradeOffer{Locked});
    EXPECT_EQ(progress.Offer(kaze, UpgradeKind::Level), (UpgradeOffer{NeedsPlayerLevel, 0, 0, 2}));
    EXPECT_EQ(progress.Offer(kaze, UpgradeKind::Gear), UpgradeOffer{NeedsPieces});
    EXPECT_EQ(progress.GearUpOffer(kaze), (UpgradeOffer{NeedsLevel, 0, 263, 6}));
    EXPECT_EQ(progress.PieceOffer(kaze, GearPiece::Belt), (UpgradeOffer{CannotAfford, 4, 0, 3}));
    // The two abilities have the indexes 0 and 1, so -1 and 2 lie just outside.
    EXPECT_EQ(ability(-1), UpgradeOffer{NothingToImprove});
    EXPECT_EQ(ability(2), UpgradeOffer{NothingToImprove});

    // The ability wants level 15, then 75 scrolls, then 600 gold, and the offer names the first of
    // these not met. Each step below supplies one of them, so their order matters.
    EXPECT_EQ(ability(1), (UpgradeOffer{NeedsLevel, 75, 600, 15}));
    record.Level = 15;
    EXPECT_EQ(ability(1).Block, CannotAfford);
    EXPECT_EQ(progress.GearUpOffer(kaze), (UpgradeOffer{NeedsPieces, 0, 263, 6}));
    progress.AbilityScrolls[0] = 75;
    EXPECT_EQ(ability(1).Block, NeedsGold);
    EXPECT_FALSE(progress.HasUpgrade(kaze));
    progress.Gold = 600;
    EXPECT_TRUE(progress.HasUpgrade(kaze));
    EXPECT_TRUE(progress.Upgrade(kaze, UpgradeKind::Ability, 1));
    EXPECT_THAT(record.AbilityLevels, ElementsAre(1, 2));
    EXPECT_EQ(progress.Gold + progress.AbilityScrolls[0], 0);

    // Player level and wallet are still too low to pay for more, so being maxed must be decided
    // before the other blocks.
    record = {.Id = "kaze", .Level = 60, .GearTier = 10, .Rank = 7, .Unlocked = true, .AbilityLevels = {5}};
    for (const UpgradeKind kind : {UpgradeKind::Level, UpgradeKind::Gear, UpgradeKind::Rank, UpgradeKind::Ability})
        EXPECT_EQ(progress.Offer(kaze, kind), UpgradeOffer{Maxed});
}

TEST_F(PlayerProgressTest, TrainingStopsAtThePlayersLevelOrTheWallet) {
    progress.Training = progress.Gold = 70;
    progress.PlayerXp = PlayerXpFor(2);
    // At player level 2 that level is the limit; at 9 it is the wallet, because reaching level 3
    // uses up one of its 70s.
    EXPECT_EQ(progress.TrainLimit(kaze), 2);
    progress.PlayerXp = PlayerXpFor(9);
    EXPECT_EQ(progress.TrainLimit(kaze), 3);
    EXPECT_EQ(progress.TrainCost(kaze, 3), (TrainingCost{70, 9}));
    EXPECT_EQ(progress.TrainCost(kaze, 1), TrainingCost{});
}

TEST_F(PlayerProgressTest, ScalesForAFighterOfTheTopRankBecomeCores) {
    progress.For("kaze").Rank = progress.For("oru").Rank = 7;
    // Seven scales give two cores and the fifteen below three more, the same as one core per five
    // scales, rounded up.
    EXPECT_EQ(progress.GiveScales("kaze", 7), 2);
    EXPECT_EQ(progress.GiveScales("oru", 7), 0) << "a locked fighter still collects them";
    progress.Grant({.FighterId = "kaze", .FighterScales = 15});
    EXPECT_EQ(progress.EmberCores, 5);
    EXPECT_EQ(progress.For("kaze").Scales, 0);
}

TEST_F(PlayerProgressTest, ASquadIsOneToFiveDistinctOwnedFighters) {
    // The size is checked first: six times the same fighter gets the message about size, not the
    // one about the fighter.
    const std::pair<PlayerProgress::Ids, const char*> cases[] = {
        {{}, "A squad has one to five fighters."},
        {PlayerProgress::Ids(6, "kaze"), "A squad has one to five fighters."},
        {{"kaze", "vex", "kaze"}, "'kaze' cannot be in this squad."},
        {{"kaze", "oru"}, "'oru' cannot be in this squad."},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { progress.CheckSquad(test.first); }, ThrowsMessage<InvalidOperation>(StrEq(test.second)));
}

TEST_F(PlayerProgressTest, ATeamIsSavedOnceAndAtMostEightAreKept) {
    bool added = false;
    EXPECT_EQ(progress.SaveTeam(-1, {"kaze", "vex"}, &added), 1);
    EXPECT_TRUE(added);
    EXPECT_EQ(progress.SaveTeam(-1, {"vex", "kaze"}, &added), 1);
    EXPECT_FALSE(added);
    progress.SavedTeams.resize(8, {"vex"});
    // With eight teams kept, a new one is refused with 0, while naming the last index, 7, still
    // works.
    EXPECT_EQ(progress.SaveTeam(-1, team), 0);
    EXPECT_EQ(progress.SaveTeam(7, team), 8);
}

TEST_F(PlayerProgressTest, TheTutorialOnlyAdvancesAndGivesItsSuppliesOnce) {
    EXPECT_TRUE(progress.AdvanceTutorial(3, roster));
    EXPECT_EQ(progress.Training, 0);
    // A step already reached and a step past 100 are both refused.
    EXPECT_FALSE(progress.AdvanceTutorial(3, roster) || progress.AdvanceTutorial(101, roster));
    EXPECT_TRUE(Do({.Kind = Actions::Tutorial, .Number = 5}).Ok && progress.AdvanceTutorial(100, roster));
    // The supplies cover exactly this for the owned fighters, so a second helping would leave
    // something over below.
    for (const CharacterDefinition* fighter : progress.Owned(roster))
        EXPECT_TRUE(progress.TrainTo(*fighter, 2) && progress.Equip(*fighter, GearPiece::Bracers));
    EXPECT_EQ(progress.Training + progress.Gold, 0);
    EXPECT_TRUE(progress.TutorialSeen.empty());
}

} // namespace
} // namespace Quenvarrith
