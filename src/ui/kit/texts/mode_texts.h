// The arena, raids, Blitz and the practice ring.
#pragma once

#include "ui/kit/texts/subjects.h"
#include "ui/shell/services/service_texts.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quenvarrith::UiText {

// The arena.
inline constexpr const char* ArenaPayoutHeading = "EVENING PAYOUT";
inline constexpr const char* ArenaFight = "FIGHT";
inline constexpr const char* ArenaRefresh = "REFRESH";
inline constexpr const char* SetDefense = "SET DEFENSE";
inline constexpr const char* YourDefense = "YOUR DEFENSE";
inline constexpr const char* DefenseLog = "DEFENSE LOG";
inline constexpr const char* NoDefenseLog = "Nobody has attacked your defense yet.";
inline constexpr const char* ArenaComputer = "COMPUTER SQUAD";
inline constexpr const char* ArenaPlayer = "PLAYER";
// For the player at rank 1, where the list of opponents above is empty.
inline constexpr const char* ArenaTop = "You hold rank 1. Nobody is above you to attack: defend your place!";
inline constexpr const char* ArenaOffline = "The arena needs a connection to the server. Try again in a moment.";
inline constexpr const char* ArenaLoading = "Finding opponents...";
inline constexpr const char* Rankings = "RANKINGS";
inline constexpr const char* RankingsEveryone = "EVERYONE";
inline constexpr const char* RankingsPlayers = "PLAYERS";
// RankingsYou is in service_texts.h, for the offline arena.
inline constexpr const char* RankingsYouTag = "YOU";
inline constexpr const char* RankingsLoading = "Loading the rankings...";
inline constexpr const char* RankingsNoPlayers = "No other players are on the ladder yet.";
// The 100 is part of the text, so it must be changed together with the number of places the
// rankings show.
inline constexpr const char* RankingsNote =
    "The top 100 places, every player's place, and the places around yours. Power is the defense squad's.";
inline constexpr const char* DefenseLabel = "Your arena defense";
inline constexpr const char* SaveDefense = "SAVE";
// Pass 0 for a player without a place; `everyone` is the size of the ladder.
std::string YourArenaRank(int rank, int everyone);
std::string HouseRule(std::optional<Lineage> barred);
std::string ArenaIntro();
std::string ArenaPayoutTable();
// Give the ranks from before the swap. They are not looked at after a loss.
std::string ArenaNote(bool won, int theirRank, int myRank);
std::string ArenaAttacksLeft(int attacks);
std::string ArenaNoAttacks();
// `wait` is the time left until the payout, not the time of day.
std::string ArenaPayoutIn(TimeSpan wait, int rank);
// Empty when no medals were paid, so a caller can set it without a test of its own.
std::string ArenaLastPayout(int medals, int rank);
/// A player's name as a line of the arena shows it, cut with an ellipsis past what a player can choose.
std::string ArenaPlayerName(std::string_view name);
/// Holds a player's name: show it as plain text. `won` is said of the attacker.
std::string ArenaLogLine(std::string_view attacker, bool won, int rank, TimeSpan ago);

// Raids. Their numbers count from 1, lanes and stages from 0.
inline constexpr const char* RaidEnergyName = "RAID ENERGY";
inline constexpr const char* BossPower = "BOSS POWER";
inline constexpr const char* RaidStartNode = "START";
inline constexpr const char* RaidLaneShut = "LANE SHUT";
// The lane is bound by the first win and not by the choice, in step with RaidLaneTaken, which
// tells the player that the others are shut.
inline constexpr const char* RaidPickLane = "Pick a lane: winning its first fight takes it";
inline constexpr const char* RaidNotStarted = "START to begin, then pick a lane";
inline constexpr const char* RaidLeave = "LEAVE";
inline constexpr const char* RaidsTitle = "RAIDS";
inline constexpr const char* RaidRestart = "RESTART";
inline constexpr const char* RaidCancel = "CANCEL";
// Warns of what RaidIntro explains: injuries last for the whole run, and ending it heals everyone
// but gives up the progress.
inline constexpr const char* RaidLeaveWarning =
    "Leave this raid? The fights won so far are lost, and every fighter is fit again.";
std::string RaidIntro();
std::string RaidFightCost();
// The same condition is worded again, in capitals, by RaidLockedNote; change the two together.
std::string RaidsLocked();
std::string RaidLaneRule(Faction team);
std::string RaidLaneTag(Faction team);
std::string RaidStrength(const Raid& raid, int level);
// `cleared` means cleared at some time before, which ends the first-time reward of the boss.
std::string RaidRewards(int number, bool cleared);
std::string RaidProgress(const Raid& raid, int lane, int stage);
// `fit` counts those not knocked out, out of the `owned` roster.
std::string RaidFit(int fit, int owned);
std::string RaidLaneName(int lane);
// Both numbers are written as given, so a caller holding a stage index has to add 1, unlike with
// RaidProgress.
std::string RaidFightOf(int fight, int fights);
std::string RaidLaneTaken(int lane);
// `shareLeft` runs from 0 to 1, not from 0 to 100.
std::string RaidHealth(float shareLeft);
std::string RaidCardSubtitle(int number, int level);
std::string RaidBoss(std::string_view bossName);
// `running` outranks `cleared`, and `cleared` outranks `open`; with none of them set the raid is
// locked.
std::string RaidState(bool running, bool cleared, bool open);
// `raidsOpen` is about raids as a whole, not this one. `number` is the locked raid's own number,
// from which the one to finish is worked out.
std::string RaidLockedNote(bool raidsOpen, int number);
std::string RaidAutoWinCost(int cost);
std::string RaidNote(bool won, bool raidFinished);

// Blitz.
inline constexpr const char* Resting = "RESTING";
inline constexpr const char* FindingRival = "Finding a rival...";
inline constexpr const char* BlitzStreakLabel = "STREAK";
inline constexpr const char* BlitzReadyLabel = "FIGHTERS READY";
inline constexpr const char* BlitzNextWinLabel = "POINTS FOR THE NEXT WIN";
inline constexpr const char* BlitzShop = "BLITZ SHOP";
inline constexpr const char* BlitzBattle = "BATTLE";
inline constexpr const char* ChangeTeam = "CHANGE TEAM";
inline constexpr const char* YourSquad = "YOUR SQUAD";
inline constexpr const char* RivalSquad = "RIVAL SQUAD";
inline constexpr const char* BlitzWeekLabel = "THIS WEEK";
std::string BlitzIntro();
std::string BlitzLocked();
// Tells when the streak starts again, not how long a fighter rests; that is in BlitzIntro. It also
// points at the big number at the top, so it belongs on the screen that shows it.
std::string BlitzRest();
std::string BlitzCost(int cost);
std::string BlitzNextWin(int points);
std::string BlitzRivalLevel(int level);
// `shown` is written as it comes, so the first rival is 1.
std::string OtherRival(int shown, int count);
// `next` is the points total of the coming milestone, not the points still missing: 300 of 500 is
// passed as 300 and 500. Use 0 when every milestone is reached.
std::string BlitzWeekBar(int points, int next);
std::string BlitzMilestonesHeading(TimeSpan weekLeft);
std::string BlitzMilestoneLine(int points, const DailyReward& reward, bool claimed);
// `streak` is shown after a win and ignored after a loss.
std::string BlitzNote(bool won, int streak);

// Practice.
inline constexpr const char* PracticeTitle = "PRACTICE RING";
inline constexpr const char* PracticeIntro = "Try any fight at any level. No energy, no prizes, nothing saved.";
inline constexpr const char* PracticeAnyTeam = "ANY TEAM";
inline constexpr const char* PracticeEvents = "EVENTS";
inline constexpr const char* PracticeChallenges = "CHALLENGES";
inline constexpr const char* PracticeRaids = "RAIDS";
inline constexpr const char* PracticeEnemyLevel = "ENEMY LEVEL";
inline constexpr const char* PracticeYourSquad = "YOUR SQUAD";
// This and the next two name the ways to set the squad's upgrades: as they are, matched to the
// enemy, or at a chosen level.
inline constexpr const char* PracticeAsNow = "AS UPGRADED NOW";
inline constexpr const char* PracticeMatchEnemy = "UPGRADED LIKE THE ENEMY";
inline constexpr const char* PracticeAtLevel = "AT A LEVEL";
inline constexpr const char* PracticePick = "Pick a fight.";
std::string PracticeFightLine(int level, int power);
std::string PracticeNote(bool won);
// The short name, for places where the kind of fight is already plain; PracticeLabel is the one
// that stands alone.
std::string PracticeName(const PracticeFight& fight);
std::string PracticeLabel(const PracticeFight& fight);

} // namespace Quenvarrith::UiText
