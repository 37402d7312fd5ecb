// Achievements: chains of rising targets over one measure of a player's progress, each step paying once.
#pragma once

#include "battle/growth/fighter_progress.h"
#include "battle/modes/dailies.h"

#include <span>

namespace Quenvarrith {

class GameContent;
class PlayerProgress;
struct Roster;

enum class AchievementMeasure {
    Total,
    StoryMissions,
    FightersOwned,
    TeamOwned,
    TopLevel,
    TopRank,
    TopGearTier,
    ArenaClimb,
    RaidsFinished,
    PlayerLevel,
};

struct AchievementStep {
    int Target = 0;
    DailyReward Reward{};
};

struct Achievement {
    std::string Id;
    AchievementMeasure Measure = AchievementMeasure::Total;
    std::string Key;   ///< The counter, the campaign's id or the faction's name, for the measures that need one.
    std::string Where; ///< The page on which it is earned.
    std::vector<AchievementStep> Steps;
};

namespace Achievements {

// Counters.
inline constexpr const char* ChallengeWins = Dailies::ChallengeWins;
inline constexpr const char* BlitzWins = Dailies::BlitzWins;
inline constexpr const char* Summons = "summon";

// Pages.
inline constexpr const char* ToCampaign = "campaign";
inline constexpr const char* ToRoster = "roster";
inline constexpr const char* ToArena = "arena";
inline constexpr const char* ToRaids = "raids";
inline constexpr const char* ToChallenges = "challenges";
inline constexpr const char* ToBlitz = "blitz";
inline constexpr const char* ToSummon = "summon";

extern const std::vector<Achievement> All;

/// Null for an unknown id.
const Achievement* Find(std::string_view id);
int Progress(const Achievement& chain, PlayerProgress& progress, const GameContent& content);
/// The highest value of a field among the unlocked fighters, or 0.
int Top(const PlayerProgress& progress, int FighterProgress::*field);
/// Steps claimed of the chain, never below none.
int Claimed(const Achievement& chain, const PlayerProgress& progress);
/// The first unclaimed step, or null.
const AchievementStep* Next(const Achievement& chain, const PlayerProgress& progress);
bool CanClaim(const Achievement& chain, PlayerProgress& progress, const GameContent& content);
/// Throws FormatError at the first fault in the chains.
void Check(const Roster& roster, std::span<const Achievement> chains = All);

} // namespace Achievements
} // namespace Quenvarrith
