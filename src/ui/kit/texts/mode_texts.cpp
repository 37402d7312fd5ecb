/*
 * Turns the state of the arena, raids, Blitz and practice into the lines a player reads. Callers
 * pass in ranks, stages, points and flags, while prices, daily attacks and rest times come from
 * the rule constants, so the text follows when those change. Numbers spelled out inside a sentence
 * do not follow, and have to be edited along with the rule. Values that stand for a missing state,
 * such as a rank of 0 or no next milestone, are tested before anything is formatted. No state is
 * kept between calls.
 */
#include "ui/kit/texts/mode_texts.h"

#include "battle/content/game_content.h"
#include "battle/modes/blitz.h"
#include "battle/modes/practice.h"
#include "battle/progress/player_progress.h"
#include "battle/support/numeric.h"
#include "engine/core/utf8.h"
#include "ui/kit/texts/campaign_texts.h"
#include "ui/kit/texts/event_texts.h"
#include "ui/kit/texts/fighter_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/wallet_texts.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

#include <cmath>

namespace Quenvarrith::UiText {
namespace {

// PayoutBands holds the first rank of each band in rising order, so a band ends one rank before
// the next begins. If two neighbours were 4 and 11, the first would read "Ranks 4 to 10"; with 1
// and 2 it would read "Rank 1".
std::string RanksOfBand(std::size_t band) {
    const int first = Arena::PayoutBands[band];
    // The last band has no end. It must return here, since the line below reads the entry after
    // this one.
    if (band + 1 == Arena::PayoutBands.size())
        return fmt::format("Rank {} and below", Number(first));
    const int last = Arena::PayoutBands[band + 1] - 1;
    return last == first ? "Rank " + Number(first) : fmt::format("Ranks {} to {}", Number(first), Number(last));
}

} // namespace

// A rank of 0 or less means no place on the ladder. `everyone` is left out for the champion.
std::string YourArenaRank(int rank, int everyone) {
    if (rank <= 0)
        return "Not ranked yet";
    return rank == 1 ? "You are the arena champion"
                     : fmt::format("Your rank: {} of {}", Number(rank), Number(everyone));
}

std::string HouseRule(std::optional<Lineage> barred) {
    return barred ? fmt::format("House rule: no {} fighters.", NameOf(*barred))
                  : "House rule: none. Any fighter may enter.";
}

// The placeholders are filled by position, so moving a sentence means moving its arguments too.
// The "five strongest" defenders are spelled out in the text and not taken from a constant.
std::string ArenaIntro() {
    return fmt::format(
        "Climb the ladder by beating the squads ranked above you. Win, and you swap places with them. Lose, and nobody "
        "moves.\nOther players fight your defense squad while you are away, with the computer playing it. Choose it "
        "with SET DEFENSE; until you do, your five strongest defend.\nYou have {} attacks a day, with a wait of {} "
        "minutes after each. They come back at {}.\nEvery evening at {} (your time), everyone is paid arena medals for "
        "the rank they hold. {} medals buy {} velkor scales for a fighter you own, in the shop's Arena tab or on the "
        "fighter's page.",
        Arena::AttacksPerDay, Truncate(Arena::Cooldown.TotalMinutes()), At(PlayerProgress::ResetHour), PayoutTime(),
        Number(Arena::ScalePackCost), Number(Arena::ScalePackSize));
}

std::string ArenaPayoutTable() {
    std::vector<std::string> lines;
    // The payout is asked for the first rank of each band, and that one amount is shown for the
    // whole band.
    for (std::size_t band = 0; band < Arena::PayoutBands.size(); ++band)
        lines.push_back(
            fmt::format("{}: {} medals", RanksOfBand(band), Number(Arena::PayoutFor(Arena::PayoutBands[band]))));
    return Join(lines, "\n");
}

// Both ranks are those held before the fight's swap, because the winner is told to expect
// `theirRank`. From rank 8, beating rank 5 reads "You take rank 5."
std::string ArenaNote(bool won, int theirRank, int myRank) {
    if (!won)
        return "Nobody moves after a loss.\nUpgrade your fighters or try a different squad.";
    // The ladder can shift during a fight, so a win may be over someone now level with or below
    // the player. An unranked player, with `myRank` 0, skips this test and takes the place won.
    if (myRank > 0 && theirRank >= myRank)
        return "They were no longer above you, so nobody moves.";
    return theirRank == 1 ? "You take rank 1. You are the arena champion!"
                          : fmt::format("You take rank {}.", Number(theirRank));
}

std::string ArenaAttacksLeft(int attacks) {
    return Counted(attacks, "ATTACK", "ATTACKS") + " LEFT TODAY";
}

std::string ArenaNoAttacks() {
    return "NO ATTACKS LEFT. MORE AT " + At(PlayerProgress::ResetHour);
}

// The medals are those of the rank given, so the line has to be built again when the rank changes.
// There is no wording here for an unranked player.
std::string ArenaPayoutIn(TimeSpan wait, int rank) {
    return fmt::format("Payout in {}: {} medals at rank {}", Clock(wait), Number(Arena::PayoutFor(rank)), Number(rank));
}

std::string ArenaLastPayout(int medals, int rank) {
    return medals <= 0 ? "" : fmt::format("Last payout: {} medals for rank {}", Number(medals), Number(rank));
}

std::string ArenaPlayerName(std::string_view name) {
    // A chosen name is far shorter; a longer one from a server would fill a log or a label with one line.
    constexpr int LongestName = 32;
    return Utf8::Shortened(name, LongestName);
}

// The name is cut before it goes into either sentence. `rank` is read only when the defense was
// beaten, as a held defense moves nobody.
std::string ArenaLogLine(std::string_view attacker, bool won, int rank, TimeSpan ago) {
    const std::string name = ArenaPlayerName(attacker);
    if (won)
        return fmt::format("{} beat your defense. You dropped to rank {}.  ({})", name, Number(rank), Ago(ago));
    return fmt::format("{} attacked your defense and lost.  ({})", name, Ago(ago));
}

std::string RaidIntro() {
    return fmt::format("A raid is a run of fights ending in a boss. Your fighters keep their injuries, ability energy "
                       "and Awakening from fight to fight, and anyone knocked out stays out until the raid is finished "
                       "or restarted, so it takes your whole roster. Each fight costs {} raid energy. Raid marks buy "
                       "the Hollow fighters' velkor scales in the shop's Raid tab.",
                       Raids::EnergyPerFight);
}

std::string RaidFightCost() {
    return fmt::format("{} RAID ENERGY", Raids::EnergyPerFight);
}

std::string RaidsLocked() {
    return "Clear chapter 1 of the campaign to open raids.";
}

std::string RaidLaneRule(Faction team) {
    return fmt::format("Needs {} {} fighters; pays {} more marks. The boss takes anyone.", Raids::LaneTeamCount,
                       TeamShort(team), Percent(Raids::LaneTeamMarks - 1));
}

std::string RaidLaneTag(Faction team) {
    return TeamShort(team);
}

// StageCount includes the boss, so one is taken off: six stages read "5 fights, then the boss".
std::string RaidStrength(const Raid& raid, int level) {
    return fmt::format("Level {}  /  {} fights, then the boss", level, raid.StageCount() - 1);
}

// The boss pays by whether this raid was cleared before, and "first time" is written under the
// same condition, so the label and the amount agree.
std::string RaidRewards(int number, bool cleared) {
    return fmt::format("Each fight: {} raid marks. The boss{}: {}.", Raids::MarksFor(number, false, false),
                       cleared ? "" : ", first time", Raids::MarksFor(number, true, !cleared));
}

// `stage` counts from 0 and the boss is part of the total: stage 0 of six reads "fight 1 of 6". It
// must be a stage still to be fought, as its name is looked up too.
std::string RaidProgress(const Raid& raid, int lane, int stage) {
    return fmt::format("Next: fight {} of {}, {}", stage + 1, raid.StageCount(), raid.Fight(lane, stage).Name);
}

std::string RaidFit(int fit, int owned) {
    return fmt::format("{} of your {} fighters can still fight.", fit, owned);
}

std::string RaidLaneName(int lane) {
    return fmt::format("LANE {}", lane + 1);
}

std::string RaidFightOf(int fight, int fights) {
    return fmt::format("FIGHT {} OF {}", fight, fights);
}

std::string RaidLaneTaken(int lane) {
    return fmt::format("Lane {}: the other lanes are shut until you restart", lane + 1);
}

// Rounding up keeps a fighter with a sliver of health from reading 0%: a share of 0.001 becomes
// 0.1 and then 1%. A share just under full reads 100% for the same reason.
std::string RaidHealth(float shareLeft) {
    return fmt::format("Health {}%", Truncate(std::ceil(shareLeft * 100)));
}

std::string RaidCardSubtitle(int number, int level) {
    return fmt::format("RAID {}  /  LEVEL {}", number, level);
}

std::string RaidBoss(std::string_view bossName) {
    return "BOSS: " + Strings::Upper(bossName);
}

// The order settles overlaps: a cleared raid being run again reads "UNDER WAY", and a cleared one
// reads "CLEARED" even though it is open.
std::string RaidState(bool running, bool cleared, bool open) {
    if (running)
        return "UNDER WAY";
    return cleared ? "CLEARED" : open ? "OPEN" : "LOCKED";
}

// Once raids are open, what holds a raid back is the one before it, so raid 3 asks for raid 2.
// Raid 1 has none before it and should come here only while raids are shut.
std::string RaidLockedNote(bool raidsOpen, int number) {
    return raidsOpen ? fmt::format("FINISH RAID {} FIRST", number - 1) : "CLEAR CHAPTER 1";
}

std::string RaidAutoWinCost(int cost) {
    return fmt::format("AUTO WIN: {} RAID ENERGY", cost);
}

std::string RaidNote(bool won, bool raidFinished) {
    if (!won)
        return "No raid marks for a loss.\nYour fighters keep their injuries. Send in fresh ones, or restart the raid.";
    return raidFinished ? "Raid complete!"
                        : "Your fighters keep their injuries, energy and Awakening for the next fight.";
}

// Only the hours of rest come from the rules. The three rivals are spelled out, and OTHER RIVAL
// has to match the button text that OtherRival writes.
std::string BlitzIntro() {
    return fmt::format(
        "Quick fights against rival squads sized to the squad you send. The first fights of a streak are easy; every "
        "win in a row brings a tougher squad and is worth more points, and a loss ends the streak. Choose from three "
        "rivals with OTHER RIVAL. A weaker squad meets weaker rivals and earns fewer points. After a fight, each "
        "fighter rests for {} hours, so a deep roster goes further.",
        Truncate(Blitz::Rest.TotalHours()));
}

std::string BlitzLocked() {
    return fmt::format("Clear mission {} of the campaign to open Blitz.", Blitz::UnlockAfterMissions);
}

std::string BlitzRest() {
    return fmt::format(
        "The streak starts again at the daily reset, {}. The big number at the top is what your next win pays.",
        At(PlayerProgress::ResetHour));
}

std::string BlitzCost(int cost) {
    return Number(cost) + " POINTS";
}

std::string BlitzNextWin(int points) {
    return "+" + Number(points);
}

std::string BlitzRivalLevel(int level) {
    return LevelNumber(level);
}

std::string OtherRival(int shown, int count) {
    return fmt::format("OTHER RIVAL  {}/{}", shown, count);
}

// A `next` of 0 or less means no milestone is left, and the points are then shown without a goal.
std::string BlitzWeekBar(int points, int next) {
    return Number(points) + (next <= 0 ? ": EVERY MILESTONE REACHED" : " / " + Number(next));
}

// Minutes are not shown, so the heading can lag the true end by up to an hour.
std::string BlitzMilestonesHeading(TimeSpan weekLeft) {
    return fmt::format("THIS WEEK'S MILESTONES (ENDS IN {}D {}H)", weekLeft.Days(), weekLeft.Hours());
}

std::string BlitzMilestoneLine(int points, const DailyReward& reward, bool claimed) {
    return fmt::format("{} points: {}{}", Number(points), Reward(reward), claimed ? "  (claimed)" : "");
}

std::string BlitzNote(bool won, int streak) {
    return won ? fmt::format("Streak {}", streak) : "No points for a loss.\nYour streak starts again.";
}

std::string PracticeFightLine(int level, int power) {
    return fmt::format("LEVEL {}   /   ENEMY POWER {}", level, Number(power));
}

std::string PracticeNote(bool won) {
    return won ? "A practice win. Nothing spent, nothing paid." : "A practice loss. Nothing spent, nothing lost.";
}

// Source decides which fields are read, so a fight needs just the ones of its own source:
// Campaign, Event or Challenge must be set before it is dereferenced.
std::string PracticeName(const PracticeFight& fight) {
    switch (fight.Source) {
    case PracticeSource::Campaign:
        return fmt::format("{} {}", fight.Campaign->DisplayLabel(fight.Mission),
                           fight.Campaign->Get(fight.Mission).Title);
    case PracticeSource::Event: return EventTier(*fight.Event, fight.Tier);
    case PracticeSource::Challenge: return ChallengeTier(*fight.Challenge, fight.Tier);
    // The boss is named without a lane. Other fights turn both indexes into numbers from 1: lane
    // 0, stage 2 reads "lane 1, fight 3".
    case PracticeSource::Raid:
        return fight.RaidName +
               (fight.Boss ? ": the boss" : fmt::format(": lane {}, fight {}", fight.Lane + 1, fight.Stage + 1));
    // Team fights end up here, and so would a source added later without a case of its own.
    default: return TeamName(fight.Team);
    }
}

// Adds what PracticeName leaves out: the level for a team, and the campaign's name for a mission,
// whose label and title do not say which campaign it is from.
std::string PracticeLabel(const PracticeFight& fight) {
    switch (fight.Source) {
    case PracticeSource::Team: return fmt::format("Practice: {} at level {}", PracticeName(fight), fight.Level());
    case PracticeSource::Campaign:
        return fmt::format("Practice: {}, {}", CampaignName(*fight.Campaign), PracticeName(fight));
    default: return "Practice: " + PracticeName(fight);
    }
}

} // namespace Quenvarrith::UiText
