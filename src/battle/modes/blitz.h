// Blitz: a win streak against random rivals that are fitted to the player's squad, with a shop and weekly milestones.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/modes/mode_state.h"
#include "battle/progress/daily_reward.h"
#include "battle/support/game_time.h"

namespace Quenvarrith {

class PlayerProgress;
struct Roster;

/// An item of the blitz shop.
struct BlitzOffer {
    std::string Id;
    int Cost = 0;
    DailyReward Reward;
};

struct BlitzMilestone {
    int Points = 0;
    DailyReward Reward;
};

namespace Blitz {

constexpr int UnlockAfterMissions = 4;
constexpr TimeSpan Rest = TimeSpan::FromHours(2);
constexpr int OfferSize = 3;
constexpr int StreakCap = 10; ///< Points and rivals stop growing here.
constexpr int MinPointsPercent = 25;

extern const std::vector<BlitzMilestone> Milestones;
extern const std::vector<BlitzOffer> Shop;

/// An item of the shop, or null.
const BlitzOffer* Find(std::string_view id);

int PointsFor(int streak);
/// A squad weaker than the player's strongest earns its share.
int PointsFor(int streak, int squadPower, int strongestPower);
int RivalStrengthPercent(int streak);
/// The arena ground on which a streak is fought: 1 before the first win, up to Arena::Grounds.
int Ground(int streak);

/// The Monday of the game week, "yyyy-MM-dd".
std::string Week(GameTime now);
GameTime WeekEnds(GameTime now);

/// Draws from the fighters released by `now`, or from all when there is no time.
std::vector<BlitzRival> Offer(const Roster& roster, int seed, std::optional<GameTime> now);
/// The offer's fighters that the squad would meet: no more than its own, and none that level 1 leaves too strong.
std::vector<std::string> Facing(const Roster& roster, const BlitzRival& offer, int squadSize, int squadPower,
                                int streak);
int LevelFor(const Roster& roster, const std::vector<std::string>& ids, int squadPower, int streak);
BlitzRival Against(const Roster& roster, const BlitzRival& offer, int squadSize, int squadPower, int streak);
std::vector<CharacterDefinition> Enemies(const Roster& roster, const BlitzRival& rival);

int Power(const Roster& roster, const std::vector<std::string>& ids, int level);
/// At the rival's own level unless another is given.
int Power(const Roster& roster, const BlitzRival& rival, int level = 0);
int SquadPower(const Roster& roster, PlayerProgress& progress, const std::vector<std::string>& ids);
int StrongestSquadPower(const Roster& roster, PlayerProgress& progress);

} // namespace Blitz
} // namespace Quenvarrith
