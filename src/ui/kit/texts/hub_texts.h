// The home hub, the daily objectives, the login calendar and the achievements.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::UiText {

inline constexpr const char* ClaimRewards = "CLAIM REWARDS";
inline constexpr const char* FeaturedTag = "FEATURED FIGHTER";
inline constexpr const char* PracticeTile = "PRACTICE";
inline constexpr const char* PracticeStatus = "ANY FIGHT, ANY LEVEL";
inline constexpr const char* PlayerLevelTipTitle = "PLAYER LEVEL";
inline constexpr const char* RallyBannerTiny = "RALLY x2";
// HomeNews quotes this in its line about waiting rewards, so a rewording here changes the news as
// well.
inline constexpr const char* DailyObjectives = "DAILY OBJECTIVES";
inline constexpr const char* EnergyGift = "Free energy";
// The weekly prize, the last day's reward and the loss of unclaimed days are plain words here, so
// they must be kept in step with the calendar's rules by hand.
inline constexpr const char* LoginMonthNote =
    "Claim one day each day you play. The rewards grow through the month, with a big prize every 7th day and the best "
    "on the last. The calendar starts again on the 1st, and any days left unclaimed are lost.";
inline constexpr const char* LoginPickTitle = "PICK A FIGHTER";
// Has the same words as LoginPickTitle under a separate name, so one can change without the other.
inline constexpr const char* LoginPickNone = "PICK A FIGHTER";
inline constexpr const char* AchievementsTitle = "ACHIEVEMENTS";
inline constexpr const char* AchievementsButton = "ACHIEVEMENTS";
inline constexpr const char* Claim = "CLAIM";
inline constexpr const char* AchievementDone = "COMPLETE";
inline constexpr const char* AchievementsNote = "Long-term goals. Each one done opens the next, harder one. Wins, "
                                                "summons and energy spent count from October 20, 2026.";

// Tiles and the player's level.
std::string SquadPower(int power);
// The percentage is printed as given, so pass a whole number such as 40, not a fraction.
std::string CampaignStatus(int chapter, std::string_view title, int percent);
// Pass zero for a player who has no rank yet.
std::string ArenaStatus(int rank);
std::string RaidStatus(int finished, int count);
std::string BlitzStatus(int streak);
std::string ChallengeStatus(int tries);
std::string EventsTileStatus(int on);
std::string OpensAfter(const Campaign& campaign, int missions);
// Pass zero or less as `toNext` at the highest level.
std::string PlayerXp(int into, int toNext);
// Four ints in a row: a swapped pair compiles and gives a wrong message, so check the order at the
// call.
std::string PlayerLevelUp(int level, int cap, int stones, int energy);
std::string PlayerLevelTip(int perEnergy, int perBattle);
/// At most two lines, with colour tags. The event's line is left out when `run` or `featured` is null.
std::vector<std::string> HomeNews(const EventRun* run, const CharacterDefinition* featured,
                                  const PlayerProgress& progress, const Campaign& campaign, int frontier, bool waiting);

// The daily page.
std::string Objective(const DailyObjective& objective, int target);
/// The name of an icon.
std::string ObjectiveIcon(const DailyObjective& objective);
// The hours shown are in the player's local time.
std::string EnergyGiftNote();
std::string DailyReset();
// Pass the game's time as it is; the shift by the reset hour is made inside, and shifting it
// beforehand would move the month's turn twice.
std::string LoginMonthTitle(GameTime now);
std::string LoginDay(int day);
std::string LoginMonthCount(int claimed, int days);
std::string LoginPickNote(int scales);
// Puts the name in capitals itself.
std::string LoginPickGive(int scales, std::string_view name);

// Achievements.
std::string AchievementCount(const Achievement& chain, int have, int target, const GameContent& content);
// For an arena climb `target` is the number of places climbed from below the ladder, not the rank
// to reach. AchievementCount expects `have` in the same measure.
std::string AchievementGoal(const Achievement& chain, int target, const GameContent& content);

} // namespace Quenvarrith::UiText
