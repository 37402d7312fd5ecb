/*
 * Holds the tables of daily objectives and login rewards and works out what a given calendar day
 * pays. No player state is kept here: callers pass in the day and the length of the month, and
 * hold the claims and counters themselves. LoginReward takes a row from Login, or LoginFinal on
 * the last day, and then sets experience and cores by separate rules. The order of Objectives
 * matters, because claims are made from top to bottom.
 */
#include "battle/modes/dailies.h"

#include "battle/growth/costs.h"
#include "battle/support/lists.h"

namespace Quenvarrith::Dailies {
namespace {

using enum ScrollKind;
using Progression::Scrolls;

constexpr int DaysInWeek = 7;

DailyReward Pieces(int each, GearGrade grade) {
    return {.PiecesEach = each, .GearGrade = grade};
}

DailyReward TrainingAndGold(int amount) {
    return {.Training = amount, .Gold = amount};
}

} // namespace

// Id, counter, target, target in half wins of gold, half wins of gold paid, reward.
const std::vector<DailyObjective> Objectives = {
    {CampaignWins, {}, 3, 0, 5, {.Training = 400, .Xp = ObjectiveXp}},
    {"campaign-8", CampaignWins, 8, 0, 5, {}},
    {"campaign-15", CampaignWins, 15, 0, 10, {}},
    {"campaign-25", CampaignWins, 25, 0, 10, {.EmberCores = 2}},
    {EnergySpent, {}, 12, 0, 5, {.SummonStones = 3, .Xp = ObjectiveXp}},
    {"energy-40", EnergySpent, 40, 0, 5, {.Training = 400, .Xp = 150}},
    {"energy-80", EnergySpent, 80, 0, 10, {.Xp = 200}},
    {"energy-150", EnergySpent, 150, 0, 15, {.SummonStones = 2, .EmberCores = 2, .Xp = 300}},
    {GoldSpent, {}, 0, 15, 5, {.EmberCores = 5, .Xp = 50}},
    {"gold-2", GoldSpent, 0, 45, 5, {.EmberCores = 10, .Xp = ObjectiveXp}},
    {"gold-3", GoldSpent, 0, 90, 10, {.EmberCores = 15, .Xp = 150}},
    {Upgrades, {}, 3, 0, 5, {.Scrolls = Scrolls(Adept, 20), .Xp = ObjectiveXp}},
    {ArenaWins, {}, 1, 0, 5, {.ArenaMedals = 15, .EmberCores = 1, .Xp = ObjectiveXp}},
    {RaidWins, {}, 1, 0, 5, {.RaidMarks = 10, .Xp = ObjectiveXp}},
    {BlitzWins, {}, 3, 0, 5, {}},
    {ChallengeWins, {}, 3, 0, 5, {}},
    {EnergyGifts, {}, 2, 0, 5, {}},
    // These two come last, so that claiming in table order finds them complete.
    {Claims, {}, 8, 0, 10, {.SummonStones = 5, .EmberCores = 4, .Xp = ObjectiveXp}},
    {AllClaimed, {}, 0, 0, 0, {.Training = 5000, .EmberCores = 20, .Xp = 1000}},
};

// Row 0 is day 1. Experience or cores written in a row would be overwritten by LoginReward. The
// month's last day pays LoginFinal instead of its row, so day 30 is read from here only in a month
// of 31 days, and a month of 28 days never pays the row of day 28.
const std::vector<DailyReward> Login = {
    TrainingAndGold(300),
    {.Scrolls = Scrolls(Novice, 12)},
    Pieces(5, GearGrade::Common),
    {.SummonStones = 2},
    TrainingAndGold(300),
    {.ArenaMedals = 15},
    {.SummonStones = 5, .Gold = 1000},
    // Day 8.
    TrainingAndGold(400),
    {.Scrolls = Scrolls(Adept, 16)},
    Pieces(6, GearGrade::Common),
    {.SummonStones = 3},
    TrainingAndGold(400),
    {.ArenaMedals = 20},
    {.SummonStones = 10, .PiecesEach = 15, .GearGrade = GearGrade::Rare},
    // Day 15.
    TrainingAndGold(500),
    {.Scrolls = Scrolls(Adept, 20)},
    Pieces(8, GearGrade::Rare),
    {.SummonStones = 4},
    TrainingAndGold(500),
    {.ArenaMedals = 20},
    {.Training = 1500, .SummonStones = 10, .Gold = 1000},
    // Day 22.
    TrainingAndGold(700),
    {.Scrolls = Scrolls(Master, 26)},
    Pieces(10, GearGrade::Epic),
    {.SummonStones = 5},
    TrainingAndGold(700),
    {.ArenaMedals = 25},
    {.SummonStones = 15, .ArenaMedals = 30},
    // Day 29.
    TrainingAndGold(800),
    {.Scrolls = Scrolls(Grandmaster, 30)},
};

// The scales need a fighter of the player's choice, so ClaimLogin fills in FighterId before
// granting this.
const DailyReward LoginFinal = {.SummonStones = 10, .FighterScales = 15};

const DailyObjective* Find(std::string_view id) {
    return FindById(Objectives, id);
}

DailyReward LoginReward(int day, int daysInMonth) {
    const bool last = day >= daysInMonth;
    // The clamp keeps the index inside the table, so a day below 1 reads the first row.
    DailyReward reward = last ? LoginFinal : Login[std::clamp(day, 1, static_cast<int>(Login.size())) - 1];
    // The last day is tested first and wins over the weekly bonus. In a month of 30 days, day 14
    // gives 200, day 15 gives 50 and day 30 gives 400.
    reward.Xp = last ? LoginFinalXp : day % DaysInWeek == 0 ? LoginBigXp : LoginXp;
    reward.EmberCores = LoginCores(day, daysInMonth);
    return reward;
}

int LoginCores(int day, int daysInMonth) {
    // Must come before the switch: in a month of 28 days, day 28 pays 150 and not 80.
    if (day >= daysInMonth)
        return 150;
    switch (day) {
    case 7: return 10;
    case 14: return 20;
    case 21: return 40;
    case 28: return 80;
    default: return 5;
    }
}

// In a month of 30 days the big days are 7, 14, 21, 28 and 30.
bool IsBigLoginDay(int day, int daysInMonth) {
    return day == daysInMonth || day % DaysInWeek == 0;
}

} // namespace Quenvarrith::Dailies
