// The campaigns, their maps and the daily challenges.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::UiText {

// Campaigns.
inline constexpr const char* NoEnergy = "NO ENERGY";
// NodeKind returns this same text for a chapter's boss. Its result is a std::string, so comparing
// the two with == compares the letters, not the pointers.
inline constexpr const char* BossNode = "BOSS";
inline constexpr const char* PossibleRewards = "POSSIBLE REWARDS";
inline constexpr const char* EnemiesHeading = "ENEMIES";
inline constexpr const char* Launch = "LAUNCH";
inline constexpr const char* DoneToday = "DONE FOR TODAY";
inline constexpr const char* AutoWin = "AUTO WIN";
// Kept apart from AutoWin though the text is the same, so either can be reworded alone;
// AutoWinTimes and AutoWinTimesTitle are paired in the same way.
inline constexpr const char* AutoWinTitle = "AUTO WIN";
inline constexpr const char* AutoWinNote = "Won without fighting, as you have beaten it before.";
inline constexpr const char* CampaignsTitle = "CAMPAIGNS";
inline constexpr const char* CampaignFinished = "EVERY CHAPTER CLEARED";
inline constexpr const char* Go = "GO";
inline constexpr const char* LockedTag = "LOCKED";
// The label is the campaign's own and need not equal the number passed in.
std::string MissionNumber(const Campaign& campaign, int mission);
std::string ChapterTab(int chapter);
std::string BattlesCleared(int cleared, int total);
// Rounded down, and 0% when there are no battles.
std::string Completed(int cleared, int total);
std::string NodeKind(const Campaign& campaign, int mission);
std::string EnemyStrength(const FighterProgress& enemy);
// Empty after a win, so there may be nothing to show.
std::string MissionNote(bool won);
std::string CampaignName(const Campaign& campaign);
std::string CampaignSubtitle(const Campaign& campaign);
std::string CampaignChapter(int chapter, int chapters, std::string_view title);
std::string CampaignWon(int won, int all);
std::string CampaignNeedsTeam(Faction team);
std::string AutoWinTimes(int times);
std::string AutoWinTimesTitle(int times);
// Takes the wins still left today, not those used.
std::string WinsToday(int left);
// The order matters, as the two kinds are not worded alike.
std::string GearPaid(const std::array<GearKind, 2>& kinds);

// Challenges.
inline constexpr const char* NoTries = "NO TRIES";
inline constexpr const char* DailyLimitReached = "Daily limit reached";
inline constexpr const char* Back = "BACK";
inline constexpr const char* ChallengeRewardsButton = "REWARDS";
inline constexpr const char* ChallengePlay = "PLAY";
inline constexpr const char* ChallengeRewardsHeading = "WHAT EACH TIER PAYS";
inline constexpr const char* TierWon = "WON";
inline constexpr const char* Fight = "FIGHT";
std::string ChallengeIntro();
std::string ChallengesLocked();
/// The path of a picture.
std::string ChallengeArt(const DailyChallenge& challenge);
/// The name of an icon.
std::string ChallengeIcon(const DailyChallenge& challenge);
std::string ChallengeEarns(const DailyChallenge& challenge);
// An empty list still gives the "OPEN: " heading, so check for days first.
std::string ChallengeOpenDays(const std::vector<std::string_view>& days);
std::string ChallengeTier(const DailyChallenge& challenge, int tier);
std::string ChallengeLevel(int level);
std::string ChallengeTierLine(int tier, int level);
std::string TierName(int tier);
// Takes the tier that must be won, not the locked one: for a locked tier 3, pass 2.
std::string WinTierFirst(int tier);
// Takes the tries still left, as WinsToday does with wins.
std::string TriesLeft(int left);
std::string ChallengeNote(bool won);

} // namespace Quenvarrith::UiText
