/*
 * Words the hub's tiles, news, daily objectives, login calendar and achievements from progress and
 * content that the caller passes in. Goals are picked in two steps: achievements with a measure of
 * their own are worded in AchievementGoal, while counters go through Goal, which finds a pattern
 * in one of two tables and fills in the target. Clock times shown to the player go through At,
 * which turns an hour of the game's day into local time. HomeNews puts together its short list in
 * a fixed order of importance.
 */
#include "ui/kit/texts/hub_texts.h"

#include "battle/content/game_content.h"
#include "battle/modes/achievements.h"
#include "battle/modes/dailies.h"
#include "battle/progress/player_progress.h"
#include "ui/kit/texts/campaign_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/local_forms.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/wallet_texts.h"
#include "ui/kit/texts/wording.h"
#include "ui/shell/services/game_clock.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quenvarrith::UiText {
namespace {

// HomeNews checks this only before the campaign line, as the two lines ahead of it can fill the
// list but not exceed it.
constexpr std::size_t MostNewsLines = 2;

// In both tables {0} is the target and {1} the target with separators.
constexpr KeyedText ObjectiveGoals[] = {
    {Dailies::CampaignWins, "Win {0} campaign battles"},
    {Dailies::EnergySpent, "Spend {0} energy"},
    {Dailies::Upgrades, "Upgrade fighters {0} times (levels, gear, ranks or abilities)"},
    {Dailies::ArenaWins, "Win an arena battle"},
    {Dailies::RaidWins, "Win a raid fight"},
    {Dailies::GoldSpent, "Spend {1} gold (upgrades or the shop)"},
    {Dailies::BlitzWins, "Win {0} Blitz battles"},
    {Dailies::ChallengeWins, "Win {0} challenges"},
    {Dailies::EnergyGifts, "Claim the free energy {0} times"},
    {Dailies::Claims, "Bonus: claim {0} other objectives"},
    {Dailies::AllClaimed, "Big bonus: claim all {0} other objectives"},
};

// Shares most counters with ObjectiveGoals but words them for large totals, hence {1} throughout.
// A counter added for achievements needs an entry here, or its chain's id is shown.
constexpr KeyedText LifetimeGoals[] = {
    {Achievements::Summons, "Summon {1} times"},       {Dailies::ChallengeWins, "Win {1} challenge battles"},
    {Dailies::EnergySpent, "Spend {1} energy"},        {Dailies::ArenaWins, "Win {1} arena battles"},
    {Dailies::RaidWins, "Win {1} raid fights"},        {Dailies::CampaignWins, "Win {1} campaign battles"},
    {Dailies::Upgrades, "Upgrade fighters {1} times"}, {Dailies::BlitzWins, "Win {1} Blitz fights"},
};

// An empty pattern gives `otherwise`, for which the callers pass an id, so a missing entry stays
// visible. The pattern is known only at run time, so fmt cannot check it while compiling, and a
// bad placeholder throws when the goal is shown. A pattern may leave out either argument, as "Win
// an arena battle" does.
std::string Goal(std::span<const KeyedText> goals, std::string_view counter, int target, const std::string& otherwise) {
    const std::string pattern = Lookup(goals, counter, "");
    return pattern.empty() ? otherwise : fmt::format(fmt::runtime(pattern), target, Number(target));
}

// A null campaign is allowed and reads "the campaign".
std::string StoryGoal(const Campaign* campaign, int target) {
    return fmt::format("Clear {} story missions in {}", target, campaign ? CampaignName(*campaign) : "the campaign");
}

std::string TeamGoal(std::string_view key, int target) {
    const auto names = EnumNames(Faction{});
    // The key's position among the names becomes the enum value, so the enumerators must count up
    // from zero in the order of EnumNames. The key must match one of those names exactly,
    // including its case; otherwise the position is one past the last team.
    const auto team = static_cast<Faction>(std::find(names.begin(), names.end(), key) - names.begin());
    // A single fighter needs the team's name with its article, which ATeam supplies.
    return target == 1 ? fmt::format("Collect {} fighter", ATeam(team))
                       : fmt::format("Collect {} {} fighters", target, TeamName(team));
}

/// The rank that is reached by climbing so many places from below the ladder.
std::string RankAfter(int climb, const GameContent& content) {
    // The first place climbed is the bottom rank: on a ladder of 500, a climb of 1 gives rank 500
    // and a climb of 500 gives rank 1.
    return Number(content.Arena.Size - climb + 1);
}

// Only the tag and its brackets are amber. The text may carry colour tags of its own.
std::string NewsLine(std::string_view tag, std::string_view text) {
    return fmt::format("{} {}", Colored(Amber, fmt::format("[ {} ]", tag)), text);
}

} // namespace

std::string SquadPower(int power) {
    return "SQUAD POWER  " + Number(power);
}

std::string CampaignStatus(int chapter, std::string_view title, int percent) {
    return fmt::format("CHAPTER {}: {}  /  {}%", chapter, Strings::Upper(title), percent);
}

std::string ArenaStatus(int rank) {
    // Zero or less stands for a player without a place on the ladder.
    return rank <= 0 ? "TAKE YOUR PLACE" : "RANK " + Number(rank);
}

std::string RaidStatus(int finished, int count) {
    return fmt::format("{} OF {} RAIDS FINISHED", finished, count);
}

std::string BlitzStatus(int streak) {
    return streak <= 0 ? "START A STREAK" : fmt::format("STREAK OF {}", streak);
}

std::string ChallengeStatus(int tries) {
    return Counted(tries, "TRY", "TRIES") + " LEFT";
}

std::string EventsTileStatus(int on) {
    return fmt::format("{} EVENTS ON", on);
}

std::string OpensAfter(const Campaign& campaign, int missions) {
    return "LOCKED: WIN MISSION " + campaign.DisplayLabel(missions);
}

std::string PlayerXp(int into, int toNext) {
    // With no XP left to earn, the progress in `into` is ignored.
    return toNext <= 0 ? "MAX LEVEL" : fmt::format("{} / {} XP", Number(into), Number(toNext));
}

std::string PlayerLevelUp(int level, int cap, int stones, int energy) {
    // The placeholders are numbered because the level appears twice and the text names energy, cap
    // and stones in another order than the parameters.
    return fmt::format("Player level {0}! +{1} energy, energy cap now {2}, +{3} summon stones. Fighters can now be "
                       "trained to level {0}.",
                       level, Number(energy), cap, stones);
}

// The XP for a battle is not worked out from the XP for energy, so the caller must pass two
// figures that agree.
std::string PlayerLevelTip(int perEnergy, int perBattle) {
    return fmt::format("Earn XP by spending energy on campaign battles: {} XP for each energy, so {} XP a battle, auto "
                       "wins included, win or lose. Daily objectives, the login calendar and achievements pay XP too. "
                       "Each level raises your energy cap, adds energy equal to the new level (even past the cap), "
                       "pays summon stones, and lets fighters train one level higher.",
                       perEnergy, perBattle);
}

std::vector<std::string> HomeNews(const EventRun* run, const CharacterDefinition* featured,
                                  const PlayerProgress& progress, const Campaign& campaign, int frontier,
                                  bool waiting) {
    std::vector<std::string> lines;
    // The null checks come first, since the line reads both pointers. An event that has just ended
    // still gives a valid line, because Clock shows a negative span as "0m 00s".
    if (run && featured && progress.EventsOpen())
        lines.push_back(
            NewsLine("EVENT", fmt::format("{} is on: win {}'s velkor scales. Ends in {}.", run->Name(),
                                          Colored(Green, featured->Name), Clock(run->Ends - GameClock::Now()))));
    if (waiting)
        lines.push_back(NewsLine(
            "DAILY", fmt::format("Rewards are waiting: tap {} to claim them.", Colored(Green, DailyObjectives))));
    // The campaign line only fills a free place, so it gives way when an event and waiting rewards
    // are both shown. `frontier` is read only here, while missions remain, so it need not name a
    // mission once all are cleared.
    if (lines.size() < MostNewsLines && progress.MissionsCleared < campaign.Count())
        lines.push_back(NewsLine("CAMPAIGN", fmt::format("Next story mission: {}, {}.",
                                                         Colored(Green, campaign.DisplayLabel(frontier)),
                                                         campaign.Get(frontier).Title)));
    return lines;
}

std::string Objective(const DailyObjective& objective, int target) {
    // The id stands in for an objective whose counter has no pattern.
    return Goal(ObjectiveGoals, objective.Tally(), target, objective.Id);
}

std::string ObjectiveIcon(const DailyObjective& objective) {
    // One icon stands for the whole reward: cores come before gold, and gold before whatever
    // RewardIcon picks. A reward with both cores and gold therefore shows "cores".
    if (objective.Reward.EmberCores > 0)
        return "cores";
    return objective.GoldHalfWins > 0 ? "gold" : RewardIcon(objective.Reward);
}

std::string EnergyGiftNote() {
    // Gift 0 falls on the reset and the others follow at equal steps: a reset at 5 with steps of 6
    // hours would give 5, 11, 17 and 23. The text has room for exactly four times, so a change of
    // RefreshHours can call for a different number of them.
    const auto from = [](int gift) { return At(PlayerProgress::ResetHour + gift * PlayerProgress::RefreshHours); };
    return fmt::format("Claim it once every {} hours, from {}, {}, {} and {}. It can take you past full.",
                       PlayerProgress::RefreshHours, from(0), from(1), from(2), from(3));
}

std::string DailyReset() {
    return fmt::format("Objectives start again and a new login reward is ready at the daily reset, {}.",
                       At(PlayerProgress::ResetHour));
}

std::string LoginMonthTitle(GameTime now) {
    // The calendar's month turns at the daily reset and not at midnight, so the reset hour is
    // taken off first. With a reset at 5, 04:00 on the 1st becomes 23:00 on the last day of the
    // month before, and the title still names the old month.
    return "LOGIN REWARDS: " + Strings::Upper(LocalForms::MonthName(now.AddHours(-PlayerProgress::ResetHour)));
}

std::string LoginDay(int day) {
    return fmt::format("DAY {}", day);
}

std::string LoginMonthCount(int claimed, int days) {
    return fmt::format("{} / {} claimed", claimed, days);
}

std::string LoginPickNote(int scales) {
    return fmt::format("The last day of the month gives {} velkor scales to one of your fighters.", scales);
}

// The name is put in capitals here, so pass it as it is normally written.
std::string LoginPickGive(int scales, std::string_view name) {
    return fmt::format("GIVE {} SCALES TO {}", scales, Strings::Upper(name));
}

std::string AchievementCount(const Achievement& chain, int have, int target, const GameContent& content) {
    // For an arena climb `have` counts places and not a rank, so a higher number is better and
    // zero means no rank yet. The target is not shown in this case.
    if (chain.Measure == AchievementMeasure::ArenaClimb)
        return have <= 0 ? "Not ranked yet" : "Best: rank " + RankAfter(have, content);
    // The count stops at the target, so 120 out of 100 reads "100 / 100".
    return fmt::format("{} / {}", Number(std::min(have, target)), Number(target));
}

std::string AchievementGoal(const Achievement& chain, int target, const GameContent& content) {
    // The measure decides what Key means: a campaign, a team's name or a counter. Several measures
    // do not read it at all.
    switch (chain.Measure) {
    case AchievementMeasure::StoryMissions: return StoryGoal(content.CampaignFor(chain.Key), target);
    case AchievementMeasure::FightersOwned: return fmt::format("Collect {} fighters", target);
    case AchievementMeasure::TeamOwned: return TeamGoal(chain.Key, target);
    case AchievementMeasure::TopLevel: return fmt::format("Raise a fighter to level {}", target);
    case AchievementMeasure::TopRank: return fmt::format("Raise a fighter to Velkor Rank {}", target);
    case AchievementMeasure::TopGearTier: return fmt::format("Raise a fighter to gear tier {}", target);
    // The target is a number of places climbed, so RankAfter has to turn it into the rank the
    // player sees.
    case AchievementMeasure::ArenaClimb: return "Reach arena rank " + RankAfter(target, content);
    case AchievementMeasure::RaidsFinished:
        return target == 1 ? "Finish a raid" : fmt::format("Finish {} raids", target);
    case AchievementMeasure::PlayerLevel: return fmt::format("Reach player level {}", target);
    // Every measure without its own case is taken as a lifetime counter, with the chain's id as
    // the last resort.
    default: return Goal(LifetimeGoals, chain.Key, target, chain.Id);
    }
}

} // namespace Quenvarrith::UiText
