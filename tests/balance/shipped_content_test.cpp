// The shipped content against what the game's texts and rules promise of it.
#include "balance/bot.h"
#include "balance/simulation.h"
#include "battle/combat/battle_ai.h"
#include "battle/modes/achievements.h"
#include "support/common/test_files.h"

#include <gtest/gtest.h>

#include <set>

namespace Quenvarrith::Balance {
namespace {

const GameContent& Shipped() {
    // Loaded once, on first use, and shared by the tests as const, so none of them can change what
    // another sees.
    static const auto content =
        GameContent::Load([](const std::string& name) { return Testing::ReadResource("Data/" + name + ".json"); });
    return *content;
}

TEST(ShippedContent, HoldsEverythingThatTheAchievementsAskFor) {
    const GameContent& content = Shipped();
    EXPECT_NO_THROW(Achievements::Check(content.Roster));
    for (const Achievement& chain : Achievements::All) {
        // Only the last step is compared, which covers the earlier ones as long as targets rise
        // along the chain.
        const int target = chain.Steps.back().Target;
        if (chain.Measure == AchievementMeasure::StoryMissions) {
            // Stops the test before the next line would follow a null campaign.
            ASSERT_NE(content.CampaignFor(chain.Key), nullptr) << chain.Id;
            EXPECT_GE(content.CampaignFor(chain.Key)->Count(), target) << chain.Id;
        } else if (chain.Measure == AchievementMeasure::RaidsFinished) {
            EXPECT_GE(content.Raids.Count(), target);
        } else if (chain.Measure == AchievementMeasure::ArenaClimb) {
            EXPECT_GE(content.Arena.Size, target);
        }
    }
}

TEST(ShippedContent, MainSideBattlesPayEveryKindOfGear) {
    const Campaign& campaign = Shipped().Campaign;
    std::set<int> paid;
    // Missions after `Count` up to `AllCount` are the side battles. With 10 and 14 these would be
    // 11 to 14.
    for (int mission = campaign.Count() + 1; mission <= campaign.AllCount(); ++mission)
        for (const GearKind& kind : campaign.PiecesPaid(mission))
            paid.insert(kind.Index());
    // The set drops repeats, so its size is the number of different kinds paid. `std::ssize` is
    // signed, like the constant.
    EXPECT_EQ(std::ssize(paid), Progression::GearKinds);
}

TEST(ShippedContent, NoEventRunsTwiceAtOnce) {
    for (int day = 0; day < 100; ++day) {
        std::set<std::string> running;
        // Looks at noon of each of 100 days. Two runs may overlap only when their `EventId`
        // differs, since a second insert of the same one fails.
        for (const EventRun& run : Shipped().Events.On(Events::FirstWeek.AddDays(day).AddHours(12)))
            EXPECT_TRUE(running.insert(run.EventId()).second) << run.Id;
    }
}

TEST(ShippedContent, EachTeamBeatsTheNextTwoOfTheCircle) {
    for (int level : {20, 40, 60})
        for (const NamedOdds& odds : CircleOdds(Shipped().Roster, level, 300)) {
            SCOPED_TRACE(odds.Name + " at level " + std::to_string(level));
            // The favourite must win clearly, yet leave the other side at least one battle in
            // five. The turns are bounded too, so that fights are neither over at once nor
            // endless.
            EXPECT_GE(odds.WinPercent, 55);
            EXPECT_LE(odds.WinPercent, 80);
            EXPECT_GE(odds.Turns, 25);
            EXPECT_LE(odds.Turns, 70);
        }
}

// Equal upgrades hide a wall: it comes from a squad that trails the enemy's levels, so only the bot's own pace shows
// it. A battle that the bot loses on every visit for a fortnight is one.
TEST(ShippedContent, NoBattleIsAWall) {
    constexpr int MostLosses = 40;
    Bot bot(Shipped(), 0);
    // The limit of 100 days ends the loop for a bot that gets stuck, and the check below then
    // fails.
    while (!bot.Finished() && bot.Days() < 100)
        bot.PlayDay();
    EXPECT_TRUE(bot.Finished());
    for (const auto& [battle, losses] : bot.Losses())
        EXPECT_LE(losses, MostLosses) << battle;
}

TEST(ShippedContent, OpeningBattleIsAClearWinThatFitsTheTutorialsHints) {
    const Roster& roster = Shipped().Roster;
    BattleEngine engine(TeamAt(roster, Faction::Quenvarrith, 45), TeamAt(roster, Faction::Hollow, 30), 0);
    engine.Start();
    std::set<int> acted;
    bool couldAwaken = false;
    while (const Combatant* fighter = engine.AdvanceToNextTurn()) {
        // `insert` succeeds once for each fighter, so only the first turn of each on team 0 is
        // checked.
        if (fighter->Team == 0 && acted.insert(fighter->Index).second) {
            SCOPED_TRACE(fighter->Name());
            // On that turn the first ability must be free and aimed at an enemy, and the second
            // must be ready and not aimed at an ally.
            EXPECT_EQ(fighter->EnergyCost(0), 0);
            EXPECT_EQ(fighter->Ability(0).Targeting, Targeting::Enemy);
            EXPECT_TRUE(fighter->CanUse(1));
            EXPECT_NE(fighter->Ability(1).Targeting, Targeting::Ally);
        }
        // Asked before the turn is taken, because the turn changes the state. One chance in the
        // whole battle is enough.
        couldAwaken |= fighter->Team == 0 && engine.CanAwaken(*fighter);
        BattleAI::TakeTurn(engine, *fighter, fighter->Team == 1);
    }
    EXPECT_EQ(engine.Winner(), 0);
    EXPECT_TRUE(couldAwaken);
    // Winning is not enough: nobody on the player's side may have fallen.
    for (const Combatant& fighter : engine.Side(0))
        EXPECT_TRUE(fighter.IsAlive()) << fighter.Name();
}

TEST(ShippedContent, NewPlayerWinsAtOnceAndClearsChapterOneInFiveDays) {
    Bot bot(Shipped(), 0);
    while (bot.Days() < 5)
        bot.PlayDay();
    // Not even one loss is allowed in the first battle, whereas later ones may be lost on the way.
    EXPECT_FALSE(bot.Losses().Contains("Quenvarrith 1-1"));
    PlayerProgress progress = bot.Progress();
    // The last mission of chapter one's track stands for the whole chapter.
    EXPECT_TRUE(progress.IsCleared(Shipped().Campaign, Shipped().Campaign.Track(1).back()));
    EXPECT_TRUE(progress.Owns("gorran"));
}

} // namespace
} // namespace Quenvarrith::Balance
