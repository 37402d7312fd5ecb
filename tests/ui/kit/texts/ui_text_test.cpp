/*
 * Checks the sentences that screens show on statuses, squads, rewards, upgrades, events and the
 * arena, chiefly as tables of a call and its exact words. Some tests feed values outside their
 * enumerations, empty squad places or missing events, to hold each text to its fallback. Others
 * walk the game's own lists of objectives, achievements and introductions, so that an entry added
 * there without words fails here.
 */
#include "ui/kit/texts/ui_text.h"

#include "battle/combat/squad_bonuses.h"
#include "battle/modes/achievements.h"
#include "battle/modes/dailies.h"
#include "battle/modes/shop.h"
#include "support/client/expected_texts.h"
#include "support/client/test_device.h"
#include "ui/kit/fighter_snapshot.h"
#include "ui/shell/services/game_data.h"

namespace Quenvarrith::UiText {
namespace {

using Testing::ExpectTexts;

TEST(GameTexts, StatusesAndSquads) {
    CharacterDefinition wayfarer;
    wayfarer.Faction = Faction::Wayfarers;
    SquadBonus bond;
    bond.Count = 2;
    // The empty place in the squad is passed over: the two Wayfarers beside it still count as two.
    // A single one earns nothing, and without any bonus the text is NoBonuses.
    ExpectTexts({
        {StatusInfo(StatusType::Regen, 2), "Heals 10% of max health at the start of each turn. 2 turns left."},
        {StatusInfo(StatusType::Stun, 1), "Skips their next turn. 1 turn left."},
        {TurnMeterPopup(0), "SPEED BAR +0%"},
        {TurnMeterPopup(-25), "SPEED BAR -25%"},
        {Trait(Race::Vharn), "Takes 5% less damage from attacks."},
        {TeamRule(Faction::Champions, 3), "NEEDS 3 CHAMPIONS FIGHTERS"},
        {SquadBonuses({bond}, {&wayfarer, nullptr, &wayfarer}),
         "Squad bonuses   /   EMBER BOND x2: +20% damage   /   WAYFARERS x2: team abilities"},
        {SquadBonuses({}, {&wayfarer}), NoBonuses},
    });
}

TEST(GameTexts, EnergyAndRewards) {
    const Testing::TestDevice device;
    const TimeSpan next = TimeSpan::FromMinutes(20);
    const std::string raidRule = "Each raid fight costs 10, won or lost. One comes back every 14.5 minutes, up to 50.";
    // No fighter has this id, so the offer has to name the id itself.
    ShopOffer scales{.Item = ShopItem::Scales, .Amount = 2, .FighterId = "nobody"};
    // Energy: from 10 to 24 takes seven steps of 2, the first in 20 minutes and six more at an
    // hour each, so 6h 20m. Raid energy: from 47 to 50 takes three steps, 20 + 2 × 14.5 = 49
    // minutes. A scroll count of zero is left out, and the position in the vector picks the
    // scroll's name. Without a name, the Rally banner thanks nobody.
    ExpectTexts({
        {EnergyInfo(10, 24, next), "+2 in 20m. Full in 6h 20m."},
        {EnergyInfo(23, 24, next), "+2 in 20m. Full in 20m."},
        {RaidEnergyInfo(47, next), "+1 in 20m. Full in 49m. " + raidRule},
        {RaidEnergyInfo(50, next), "Full. " + raidRule},
        {Reward({}), ""},
        {Reward({.Scrolls = std::vector{0, 3}, .EmberCores = 1, .Gold = 1250}),
         "1,250 gold, 3 Adept Scrolls, 1 Ember Core"},
        {Reward({.PiecesEach = 2, .GearRole = Role::Tank, .GearGrade = GearGrade::Rare, .FighterScales = 5}),
         "2 of each Rare Tank gear piece, 5 velkor scales for a fighter you pick"},
        {RewardIcon({.Training = 1, .Gold = 1}), "training"},
        // Gold by shop reach outranks what the reward itself holds, player XP included; cores outrank both.
        {ObjectiveIcon(*Dailies::Find("energy-80")), "gold"},
        {ObjectiveIcon(*Dailies::Find("campaign")), "gold"},
        {ObjectiveIcon(*Dailies::Find("campaign-25")), "cores"},
        {ObjectiveIcon({.GoldHalfWins = 0, .Reward = {.ArenaMedals = 3, .Xp = 50}}), "medals"},
        {WalletName("belt"), "BELT"},
        {Offer(scales, GameData::Roster()), "2 nobody scales"},
        {RallyRunning(next, "Ana"), "A Rally is on for 20m more, thanks to Ana. Another starts when it ends."},
        {RallyBanner(next, ""), "RALLY: x2 training & gold for 20m"},
    });
}

TEST(GameTexts, UpgradesAndTheirSources) {
    CharacterDefinition fighter;
    // Growth is a percentage of the usual gain: 105 turns 4% a level into 4.2%. Without a fighter
    // the text keeps to 4%.
    fighter.Growth = 105;
    DailyChallenge gate;
    gate.Name = "The Iron Gate";
    gate.Role = Role::Tank;
    // One tier is enough for the source to say "at tier 1".
    gate.Tiers.resize(1);
    const FighterSnapshot before{.Stats = {}, .Level = 5, .Rank = 1, .GearTier = 1};
    // Training beyond the cost is not shown: 500 of 300 reads "300 / 300". When level and gear
    // tier have both risen, the gear tier is the one named. Two equal snapshots mean that no stat
    // moved, which reads as an ability upgrade.
    ExpectTexts({
        {UpgradeEffect(UpgradeKind::Level, &fighter), "Each level adds 4.2% health and damage."},
        {UpgradeEffect(UpgradeKind::Level), "Each level adds 4% health and damage."},
        {TrainStatus({.Cost = 300}, 500), "300 / 300 TRAINING"},
        {GearChallengeSource(gate, GearGrade::Common, 2),
         "The Iron Gate challenge pays Common Tank pieces at tier 1 (in 2 days)"},
        {StatUpChange(before, {.Stats = {}, .Level = 6, .Rank = 1, .GearTier = 2}), "GEAR TIER 1  »  2"},
        {StatUpChange(before, before), "ABILITY UPGRADED"},
    });
}

TEST(GameTexts, Modes) {
    // Nothing out of nothing is 0%, not a division by zero, and 2 of 3 is cut to 66%. Raid health
    // rounds up, so a boss with a sliver left doesn't seem beaten. A name in the arena's log is
    // cut after 32 characters and closed with an ellipsis, however long it came.
    ExpectTexts({
        {Completed(3, 0), "0% COMPLETED"},
        {Completed(2, 3), "66% COMPLETED"},
        {ArenaNote(true, 5, 3), "They were no longer above you, so nobody moves."},
        {ArenaNote(true, 40, 0), "You take rank 40."},
        {RaidHealth(0.0001f), "Health 1%"},
        {RaidHealth(1), "Health 100%"},
        {EventRule(Lineage::Ember), "SQUAD NEEDS AN EMBER FIGHTER"},
        {BlitzWeekBar(1200, 0), "1,200: EVERY MILESTONE REACHED"},
        {ArenaLogLine("Vexa", false, 3, TimeSpan::FromMinutes(5)), "Vexa attacked your defense and lost.  (5m ago)"},
        {ArenaLogLine(std::string(5000, 'W'), true, 7, TimeSpan::FromMinutes(5)),
         std::string(32, 'W') + "… beat your defense. You dropped to rank 7.  (5m ago)"},
    });
    // The search takes in both line breaks, so it also proves that the two rows follow each other
    // directly.
    EXPECT_NE(ArenaPayoutTable().find("Rank 3: 230 medals\nRanks 4 to 5: 200 medals\n"), std::string::npos);
    // The table ends with its last row, without a line break after it.
    EXPECT_TRUE(ArenaPayoutTable().ends_with("\nRank 101 and below: 45 medals"));
}

TEST(GameTexts, AValueOutsideItsEnumerationTakesTheFallback) {
    DailyChallenge unknown;
    // No material has this value. Its icon falls back to "wraps", as does that of a gear challenge
    // whose role is unknown.
    unknown.Pays = static_cast<ChallengeMaterial>(9);
    DailyChallenge gear;
    gear.Pays = ChallengeMaterial::Pieces;
    // A role without a name is written as its number, which is where the 7 in the expected texts
    // comes from.
    gear.Role = static_cast<Role>(7);
    gear.Name = "The Gear";
    // A status without a name also shows its number. It has no explanation either, so its info
    // starts with the space that would have followed one.
    const auto status = static_cast<StatusType>(15);
    ExpectTexts({
        {EventKindTag(EventKind::Showcase), "SHOWCASE"},
        {EventKindTag(EventKind::Milestone), "MILESTONE"},
        {EventKindTag(static_cast<EventKind>(3)), "FEATURED"},
        {ChallengeIcon(unknown), "wraps"},
        {ChallengeIcon(gear), "wraps"},
        {ChallengeEarns(gear), "Earn 7 gear"},
        {GearChallengeSource(gear, GearGrade::Common, 0), "The Gear challenge pays Common 7 pieces (today!)"},
        {Name(status), "15"},
        {StatusName(status), "15"},
        {StatusInfo(status, 2), " 2 turns left."},
    });
}

TEST(GameTexts, EveryGoalAndIntroductionHasWords) {
    const Testing::TestDevice device;
    // Getting the bare id back means that no words were found for the objective.
    for (const DailyObjective& objective : Dailies::Objectives)
        EXPECT_NE(Objective(objective, 3), objective.Id);
    for (const Achievement& chain : Achievements::All) {
        const std::string goal = AchievementGoal(chain, 2, GameData::Content());
        EXPECT_NE(goal, chain.Id);
        // Two spaces in a row would betray a part of the sentence that came out empty.
        EXPECT_EQ(goal.find("  "), std::string::npos) << goal;
    }
    for (const char* mode : PlayerProgress::TutorialIntros)
        EXPECT_FALSE(TutorialIntro(mode).empty()) << mode;
}

TEST(GameTexts, AnEventThatCannotBeEnteredNamesWhatItNeeds) {
    GameEvent event;
    event.Theme = Lineage::Storm;
    EventRun run;
    // The run points at the local event instead of holding a copy, so the event must outlive it,
    // and the changes made further down reach the run without setting it again.
    run.Event = &event;
    const PlayerProgress progress;
    EXPECT_EQ(EventCardStatus(run, progress, false), "NEEDS A STORM FIGHTER");
    // A showcase asks for a fighter of the event's team; the kind before it asked for one of its
    // theme.
    event.Kind = EventKind::Showcase;
    event.Team = Faction::Hollow;
    EXPECT_EQ(EventCardStatus(run, progress, false), "NEEDS A HOLLOW FIGHTER");
    // The same run shows the tries once the last argument says that the player may enter.
    EXPECT_EQ(EventCardStatus(run, progress, true), "3/3 TRIES");
}

TEST(GameTexts, HomeNewsKeepsTwoLinesAndSkipsAMissingEvent) {
    const Testing::TestDevice device;
    const GameContent& content = GameData::Content();
    // Taken at the device's start time, so the event found doesn't depend on the day the tests
    // run.
    const EventRun run = content.Events.Current(Testing::TestDevice::StartTime());
    const CharacterDefinition* featured = content.Roster.Find(run.Featured());
    PlayerProgress progress;
    // Just enough missions for events to be open; with fewer, the missing event line could have
    // another cause.
    progress.MissionsCleared = Events::UnlockAfterMissions;
    const auto tags = [&](const EventRun* on, const CharacterDefinition* fighter) {
        std::string found;
        // Cuts each line down to its tag, both brackets included: for "[ EVENT ]" they stand at 0
        // and 8, which gives 8 + 1 - 0 = 9 characters. A line without a bracket makes substr
        // throw, and that fails the test.
        for (const std::string& line : HomeNews(on, fighter, progress, content.Campaign, 4, true))
            found += line.substr(line.find('['), line.find(']') + 1 - line.find('['));
        return found;
    };
    // There is room for two lines. When the event or its featured fighter is missing, its line
    // goes and the campaign moves up into the free place.
    ExpectTexts({
        {tags(&run, featured), "[ EVENT ][ DAILY ]"},
        {tags(nullptr, featured), "[ DAILY ][ CAMPAIGN ]"},
        {tags(&run, nullptr), "[ DAILY ][ CAMPAIGN ]"},
    });
}

} // namespace
} // namespace Quenvarrith::UiText
