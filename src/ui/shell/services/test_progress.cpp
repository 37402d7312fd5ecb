/*
 * Builds a made-up `PlayerProgress` of a game well under way, starting from a new game and letting
 * each helper fill one area. Launch options replace some of the numbers and switch on extra steps.
 * The order in `Make` matters, because later steps overwrite earlier ones: ability levels replace
 * those from `GrowFighters`, and the used-up limits replace energy and tries set before. Besides
 * the progress it returns, it may put samples into the store and chat feeds.
 */
#include "ui/shell/services/test_progress.h"

#include "battle/content/game_content.h"
#include "battle/growth/costs.h"
#include "battle/growth/player_levels.h"
#include "battle/growth/progression.h"
#include "battle/modes/blitz.h"
#include "battle/progress/player_progress.h"
#include "engine/core/strings.h"
#include "ui/shell/services/chat_feed.h"
#include "ui/shell/services/game_clock.h"
#include "ui/shell/services/launch_options.h"
#include "ui/shell/services/store_feed.h"

#include <algorithm>

namespace Quenvarrith::TestProgress {
namespace {

// The option's number is passed on as given; a caller that needs a range has to clamp it.
int Option(std::string_view name, int fallback) {
    return LaunchOptions::Int(name).value_or(fallback);
}

// Overwrites the named counters and leaves the others as they are.
void Set(OrderedMap<int>& counters, std::initializer_list<std::pair<const char*, int>> values) {
    for (const auto& [name, value] : values)
        counters[name] = value;
}

void FillWallet(PlayerProgress& progress) {
    progress.Training = 5000;
    // Gives varied amounts from 0 to 72 in a pattern that repeats every 30 entries. Entry 13 gets
    // 13 / 6 % 5 * 3 = 6 plus 13 % 6 * 12 = 12, so 18.
    for (int i = 0; i < std::ssize(progress.Pieces); ++i)
        progress.Pieces[i] = i / 6 % 5 * 3 + i % 6 * 12;
    progress.AbilityScrolls.fill(100);
    progress.SummonStones = 35;
    progress.ArenaMedals = 60;
    progress.EmberCores = 75;
    progress.RaidMarks = 40;
    progress.Gold = 3000;
    progress.Energy = Option("energy", 17);
    progress.PlayerXp = Progression::PlayerXpFor(14) + 300;
    progress.ShopBought["training"] = 1;
}

void PlayFirstChapters(PlayerProgress& progress) {
    progress.ArenaCleared = Option("arenaCleared", 3);
    progress.MissionsCleared = Option("cleared", 6);
    // This list is fixed and does not follow the "cleared" option.
    progress.SidesCleared = {"1-A", "1-B", "1-C", "1-D", "1-F", "1-H", "1-I",
                             "1-K", "1-M", "1-P", "1-S", "2-A", "2-B", "2-D"};
    progress.TutorialStep = Option("testTutorial", PlayerProgress::TutorialDone);
    // Marks every intro as seen, unless the option asks to leave them as in a new game.
    if (!LaunchOptions::Has("testIntros"))
        progress.TutorialSeen.assign(PlayerProgress::TutorialIntros.begin(), PlayerProgress::TutorialIntros.end());
}

// Takes the device's local time, whereas `PlayTimedModes` takes the game clock; the two may fall
// on different days.
void BeginToday(PlayerProgress& progress, GameTime deviceNow) {
    progress.DailyDay = PlayerProgress::Day(deviceNow);
    progress.RefreshPeriod = PlayerProgress::Period(deviceNow);
    Set(progress.DailyCounts, {{"campaign", 3}, {"upgrade", 3}, {"energy", 8}, {"gold", 400}});
    progress.DailyClaimed.push_back("upgrade");
    progress.LoginClaims = progress.LoginMonthClaims = Option("loginClaims", 13);
    progress.LoginMonth = PlayerProgress::Month(deviceNow);
}

void ShopInStore(PlayerProgress& progress, GameTime now) {
    StoreFeed::UseSample();
    // The name color and frame put on below are both in this list of owned cosmetics.
    progress.Cosmetics = {"color-gold", "title-stormcaller", "title-rallier", "frame-ember"};
    progress.NameColor = "color-gold";
    progress.Frame = "frame-ember";
    progress.ChestClaims.push_back(Store::ChestKey(PlayerProgress::Month(now), 0));
}

void PlayTimedModes(PlayerProgress& progress, const GameContent& content, GameTime now) {
    const std::string day = PlayerProgress::Day(now);
    progress.ChallengeBest["training"] = 2;
    progress.ChallengeTries["training"] = 1;
    // Today's gear challenge has all its tries spent, while "training" has used one.
    progress.ChallengeTries[Challenges::GearId(Progression::RoleOfDay(day))] = Challenges::TriesPerDay;
    progress.EventRuns[content.Events.Current(now).Id] = {.Points = 115, .Best = 2, .Tries = 1};
    Set(progress.ActivityOn(day), {{"energy", 420}, {"arena", 3}, {"upgrade", 6}});

    progress.BlitzPoints = 70;
    progress.BlitzStreak = 2;
    progress.BlitzBest = 4;
    progress.BlitzRestUntil["kaze"] = now.AddMinutes(83);
    progress.BlitzWeek = Blitz::Week(now);
    progress.BlitzWeekPoints = 310;
    progress.BlitzMilestonesClaimed = 1;
}

void EnterRaid(PlayerProgress& progress) {
    // The stage is clamped from 0 to 3, whatever the option says.
    progress.Run = {.Raid = 1, .Stage = std::clamp(Option("raidStage", 2), 0, 3)};
    progress.Run.Health["kaze"] = 0.45f;
    progress.Run.Health["dorrun"] = 0;
    progress.Run.Awakening["kaze"] = 80;
    progress.RaidEnergy = Option("raidEnergy", 35);
    if (const std::optional<int> cleared = LaunchOptions::Int("raidsCleared")) {
        progress.RaidsCleared = *cleared;
        // An empty run replaces the one built above, including its health and awakening entries,
        // so this has to come last.
        progress.Run = {};
    }
}

void GrowFighters(PlayerProgress& progress, const Roster& roster) {
    const FighterIds team = Team();
    Lineup locked;
    for (const CharacterDefinition& fighter : roster.Characters) {
        FighterProgress& record = progress.For(fighter.Id);
        record.Level = 6;
        // `|=` only ever adds: fighters unlocked by the new game stay so, and those of the test
        // team join them.
        record.Unlocked |= std::find(team.begin(), team.end(), fighter.Id) != team.end();
        if (!record.Unlocked)
            locked.push_back(&fighter);
    }
    // The first fighter still locked gets 3 scales more than its unlock cost and the second gets
    // 6. The sizes are checked because a large team may leave none locked.
    if (locked.size() > 0)
        progress.For(locked[0]->Id).Scales = Progression::UnlockCost(*locked[0]) + 3;
    if (locked.size() > 1)
        progress.For(locked[1]->Id).Scales = 6;

    // Comes after the loop, which would otherwise set the level back to 6. The roster must hold at
    // least one fighter.
    FighterProgress& first = progress.For(roster.Characters.front().Id);
    first.Scales = 24;
    first.Level = 12;
    first.GearTier = 3;
    // Bits 0 and 2 are set, bit 1 is not.
    first.GearSlots = 0b101;
    first.Rank = 2;
    first.AbilityLevels = {2, 1, 2};
}

// Rebuilds the list with one entry per ability, in the roster's order. With level 3 and a second
// of three abilities that cannot be upgraded, the result is 3, 1, 3.
void LevelAbilities(PlayerProgress& progress, const Roster& roster, int level) {
    for (const CharacterDefinition& fighter : roster.Characters) {
        std::vector<int>& levels = progress.For(fighter.Id).AbilityLevels;
        levels.clear();
        for (const AbilityDefinition& ability : fighter.Abilities)
            levels.push_back(Progression::CanUpgrade(ability) ? level : 1);
    }
}

void UseUpLimits(PlayerProgress& progress, const GameContent& content, GameTime deviceNow) {
    progress.Energy = 0;
    progress.RaidEnergy = 5;
    progress.EnergyCounted = progress.RaidEnergyCounted = deviceNow;
    progress.ArenaAttacks = Arena::AttacksPerDay;
    for (const DailyChallenge& challenge : content.Challenges.List)
        progress.ChallengeTries[challenge.Id] = Challenges::TriesPerDay;
    // Also replaces the 83 minutes that `PlayTimedModes` gave "kaze" with one hour.
    for (const CharacterDefinition& fighter : content.Roster.Characters)
        progress.BlitzRestUntil[fighter.Id] = deviceNow.AddHours(1);
    // Missions count from 1. The smaller of the two numbers keeps a large "cleared" option from
    // asking for labels past the campaign's end.
    for (int mission = 1; mission <= std::min(progress.MissionsCleared, content.Campaign.Count()); ++mission)
        progress.MissionWins[content.Campaign.Label(mission)] = PlayerProgress::WinsPerBattlePerDay;
    // Only the tries are written, so points and best results already in a run remain.
    for (const EventRun& run : content.Events.On(deviceNow))
        progress.EventRuns[run.Id].Tries = Events::TriesPerRefresh;
}

} // namespace

PlayerProgress Make(const GameContent& content) {
    const GameTime now = GameClock::Now();
    const GameTime deviceNow = GameClock::DeviceLocal();
    PlayerProgress progress = PlayerProgress::NewGame(content.Roster);
    FillWallet(progress);
    PlayFirstChapters(progress);
    BeginToday(progress, deviceNow);
    PlayTimedModes(progress, content, now);
    // Read after `PlayFirstChapters` has set it. The default of 6 enters the raid; a "cleared"
    // option of 4 or less skips it.
    if (progress.MissionsCleared > 4)
        EnterRaid(progress);
    GrowFighters(progress, content.Roster);

    if (LaunchOptions::Has("testStore"))
        ShopInStore(progress, now);
    if (LaunchOptions::Has("testChat")) {
        const std::string why = LaunchOptions::Value("testChat", "");
        // A value that begins with a dash is not taken as a reason, and the sample gets an empty
        // text instead.
        ChatFeed::UseSample(why.starts_with('-') ? "" : why);
    }
    if (const std::optional<int> level = LaunchOptions::Int("abilityLevels"))
        LevelAbilities(progress, content.Roster, *level);
    // Last, so that nothing fills the spent limits again; even an "energy" option gives way to 0
    // here.
    if (LaunchOptions::Has("testLimitsUsed"))
        UseUpLimits(progress, content, deviceNow);
    return progress;
}

// Without "testProgress" the team is empty, whatever "testTeam" holds. With it, "kaze,dorrun"
// gives two ids, which `GrowFighters` unlocks if the roster has them.
FighterIds Team() {
    return LaunchOptions::Has("testProgress") ? Strings::Split(LaunchOptions::Value("testTeam", ""), ',')
                                              : FighterIds();
}

} // namespace Quenvarrith::TestProgress
