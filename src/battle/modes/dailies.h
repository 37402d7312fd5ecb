// The tables of the daily objectives and of the monthly login calendar, and the names of the counters.
#pragma once

#include "battle/progress/daily_reward.h"

#include <string_view>

namespace Quenvarrith {

/// Gold is stated in half wins, each half of Shop::GoldFor, so that it grows with the player's reach.
struct DailyObjective {
    std::string Id;
    std::optional<std::string> Counts{}; ///< The daily counter that it reads, when that is not its id.
    int Target = 0;
    int TargetHalfWins = 0; ///< Replaces Target when above 0.
    int GoldHalfWins = 0;   ///< Paid on top of Reward.
    DailyReward Reward{};

    const std::string& Tally() const { return Counts ? *Counts : Id; }
};

namespace Dailies {

// Counters.
inline constexpr const char* CampaignWins = "campaign";
inline constexpr const char* EnergySpent = "energy";
inline constexpr const char* Upgrades = "upgrade";
inline constexpr const char* ArenaWins = "arena";
inline constexpr const char* RaidWins = "raid";
inline constexpr const char* GoldSpent = "gold";
inline constexpr const char* BlitzWins = "blitz";
inline constexpr const char* ChallengeWins = "challenge";
inline constexpr const char* EnergyGifts = "gift";

// The two objectives that count claims of the others.
inline constexpr const char* Claims = "claims";
inline constexpr const char* AllClaimed = "all";

inline constexpr int ObjectiveXp = 100;
inline constexpr int LoginXp = 50;
inline constexpr int LoginBigXp = 200;
inline constexpr int LoginFinalXp = 400;
inline constexpr int EnergyGift = 12;

extern const std::vector<DailyObjective> Objectives;
/// Days 1 to 30, without the experience and cores that LoginReward adds.
extern const std::vector<DailyReward> Login;
extern const DailyReward LoginFinal;

/// Null for an unknown id.
const DailyObjective* Find(std::string_view id);
DailyReward LoginReward(int day, int daysInMonth);
int LoginCores(int day, int daysInMonth);
bool IsBigLoginDay(int day, int daysInMonth);

} // namespace Dailies
} // namespace Quenvarrith
