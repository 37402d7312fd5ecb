/*
 * Sets the terms of a win streak against random squads: who the rivals are, how strong they get,
 * what a win is worth and when the week turns. Rivals are made in two stages: an offer draws
 * fighters without a level, and once the challenging squad is known, the offer is trimmed to fit
 * it and given the level closest to a target power. The streak raises both that target and the
 * points, up to a shared cap.
 */
#include "battle/modes/blitz.h"

#include "battle/content/arena.h"
#include "battle/content/squads.h"
#include "battle/growth/costs.h"
#include "battle/growth/progression.h"
#include "battle/progress/player_progress.h"
#include "battle/support/draw_distinct.h"
#include "battle/support/numeric.h"

#include <algorithm>

namespace Quenvarrith::Blitz {
namespace {

constexpr int PointsPerStep = 5;
constexpr int BaseStrengthPercent = 60;
constexpr int StrengthPercentPerWin = 6;
/// A rival sheds fighters while even level 1 is above this share of its target.
constexpr int TolerancePercent = 110;

DailyReward Scrolls(ScrollKind kind) {
    return {.Scrolls = Progression::Scrolls(kind, 15)};
}

DailyReward Pieces(GearGrade grade) {
    return {.PiecesEach = 5, .GearGrade = grade};
}

GameTime MondayOf(GameTime now) {
    // The game day starts at ResetHour, so the time is shifted back before the date is cut. A
    // Monday moment before that hour becomes Sunday and still belongs to the previous week.
    const GameTime day = now.AddHours(-PlayerProgress::ResetHour).Date();
    return day.AddDays(-day.DaysSinceMonday());
}

std::int64_t TargetPower(int squadPower, int streak) {
    // Worked out in 64 bits, because at 120 percent a squad power of 20 million would already
    // overflow an int.
    return std::int64_t{RivalStrengthPercent(streak)} * squadPower / 100;
}

} // namespace

// Keep the points ascending: players' claims are stored as a count that indexes this list, so
// reordering or inserting entries changes what a stored count has already paid.
const std::vector<BlitzMilestone> Milestones = {
    {50, {.Gold = 2000}},
    {125, {.SummonStones = 5}},
    {200, {.Training = 800, .Scrolls = Progression::Scrolls(ScrollKind::Adept, 20)}},
    {300, {.SummonStones = 10}},
    {450, {.PiecesEach = 5, .GearGrade = GearGrade::Rare, .Gold = 5000}},
    {600, {.SummonStones = 15}},
    {800, {.Training = 2000, .Scrolls = Progression::Scrolls(ScrollKind::Master, 50)}},
    {1000, {.SummonStones = 25}},
};

const std::vector<BlitzOffer> Shop = {
    {"training", 25, {.Training = 400}},
    {"scrolls-novice", 20, Scrolls(ScrollKind::Novice)},
    {"scrolls-adept", 25, Scrolls(ScrollKind::Adept)},
    {"scrolls-master", 35, Scrolls(ScrollKind::Master)},
    {"scrolls-grandmaster", 50, Scrolls(ScrollKind::Grandmaster)},
    {"pieces-common", 30, Pieces(GearGrade::Common)},
    {"pieces-rare", 45, Pieces(GearGrade::Rare)},
    {"pieces-epic", 70, Pieces(GearGrade::Epic)},
    {"stones", 60, {.SummonStones = 5}},
};

const BlitzOffer* Find(std::string_view id) {
    for (const BlitzOffer& offer : Shop)
        if (offer.Id == id)
            return &offer;
    return nullptr;
}

int PointsFor(int streak) {
    // Streak 0 gives 5, streak 1 gives 10, and from streak 10 on it stays at 55.
    return (std::clamp(streak, 0, StreakCap) + 1) * PointsPerStep;
}

int PointsFor(int streak, int squadPower, int strongestPower) {
    // With no strongest power to compare against, the full share applies, which also avoids
    // dividing by zero.
    const std::int64_t share = strongestPower > 0 ? std::int64_t{squadPower} * 100 / strongestPower : 100;
    // At streak 3, a squad of power 500 against a strongest of 1000 earns 50 percent of 20, so 10
    // points. A share under 25 percent counts as 25, one over 100 as 100, and fractions are
    // dropped.
    return std::max(1, std::clamp(Saturate(share), MinPointsPercent, 100) * PointsFor(streak) / 100);
}

int RivalStrengthPercent(int streak) {
    // Runs from 66 percent of the squad's power at streak 1 to 120 percent at streak 10. A streak
    // below 1 counts as 1.
    return BaseStrengthPercent + std::clamp(streak, 1, StreakCap) * StrengthPercentPerWin;
}

int Ground(int streak) {
    return NextWithin(streak, Arena::Grounds);
}

std::string Week(GameTime now) {
    return MondayOf(now).DayKey();
}

GameTime WeekEnds(GameTime now) {
    // The reset hour is added back to match the shift in MondayOf, so the week ends exactly when
    // Week starts to return the next Monday.
    return MondayOf(now).AddDays(7).AddHours(PlayerProgress::ResetHour);
}

std::vector<BlitzRival> Offer(const Roster& roster, int seed, std::optional<GameTime> now) {
    std::vector<std::string> pool;
    for (const CharacterDefinition& fighter : roster.Characters)
        if (!now || Roster::Released(fighter, *now))
            pool.push_back(fighter.Id);

    SeededRandom random(seed);
    std::vector<BlitzRival> rivals;
    // Each rival is drawn from the whole pool, so a fighter may appear in two rivals but not twice
    // in one. The level stays 0 until Against sets it.
    for (int i = 0; i < OfferSize; ++i)
        rivals.push_back({.Squad = DrawDistinct(random, pool, MaxSquadSize), .Level = 0});
    return rivals;
}

std::vector<std::string> Facing(const Roster& roster, const BlitzRival& offer, int squadSize, int squadPower,
                                int streak) {
    // For a squad of power 1000 at streak 1 the target is 660, which makes the limit 726.
    const std::int64_t limit = TargetPower(squadPower, streak) * TolerancePercent / 100;
    std::vector<std::string> ids = offer.Squad;
    // Level 1 is the weakest a rival can be, so if that is still over the limit, only dropping
    // fighters helps. They go from the end of the draw, and the last one stays even when it is
    // over the limit alone.
    while (ids.size() > 1 && (std::ssize(ids) > squadSize || Power(roster, ids, 1) > limit))
        ids.pop_back();
    return ids;
}

int LevelFor(const Roster& roster, const std::vector<std::string>& ids, int squadPower, int streak) {
    const std::vector<const CharacterDefinition*> members = Squads::Members(roster, ids);
    const std::int64_t target = TargetPower(squadPower, streak);
    int bestLevel = 1;
    std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
    for (int level = 1; level <= Progression::MaxLevel; ++level) {
        const std::int64_t distance = std::abs(Squads::Power(members, Progression::AtLevel(level)) - target);
        // The strict comparison keeps the lower level on a tie: for a target of 660, levels worth
        // 650 and 670 are equally far and the first one wins.
        if (distance < bestDistance) {
            bestLevel = level;
            bestDistance = distance;
        }
    }
    return bestLevel;
}

BlitzRival Against(const Roster& roster, const BlitzRival& offer, int squadSize, int squadPower, int streak) {
    BlitzRival rival{.Squad = Facing(roster, offer, squadSize, squadPower, streak)};
    // The level is fitted after trimming, because it has to suit the fighters who remain.
    rival.Level = LevelFor(roster, rival.Squad, squadPower, streak);
    return rival;
}

std::vector<CharacterDefinition> Enemies(const Roster& roster, const BlitzRival& rival) {
    return Squads::AtLevel(roster, rival.Squad, std::max(1, rival.Level));
}

int Power(const Roster& roster, const std::vector<std::string>& ids, int level) {
    return Squads::PowerAtLevel(roster, ids, std::max(1, level));
}

int Power(const Roster& roster, const BlitzRival& rival, int level) {
    // A level of 0 or less selects the rival's own. For an offer not yet fitted that is 0 as well,
    // which the other overload raises to 1.
    return Power(roster, rival.Squad, level > 0 ? level : rival.Level);
}

int SquadPower(const Roster& roster, PlayerProgress& progress, const std::vector<std::string>& ids) {
    int power = 0;
    for (const CharacterDefinition* fighter : Squads::Members(roster, ids))
        Increase(power, Progression::Power(*fighter, progress.For(fighter->Id)));
    return power;
}

// Serves as the yardstick for PointsFor, which scales a win by the squad's share of this power.
int StrongestSquadPower(const Roster& roster, PlayerProgress& progress) {
    return SquadPower(roster, progress, progress.StrongestSquad(roster));
}

} // namespace Quenvarrith::Blitz
