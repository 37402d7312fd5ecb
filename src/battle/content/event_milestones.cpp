// What earns event points, and the two tracks of rewards that they reach.
#include "battle/content/events.h"

#include "battle/growth/costs.h"
#include "battle/support/numeric.h"

namespace Quenvarrith {

// Points must rise from entry to entry, because NextMilestone takes the first one above the total.
// Scales stand beside Reward since they belong to the run's featured fighter.
const std::vector<EventMilestone> Events::Milestones = {
    {.Points = 40, .Reward = {.Training = 500}},
    {.Points = 100, .Scales = 5},
    {.Points = 180, .Reward = {.Scrolls = Progression::Scrolls(ScrollKind::Adept, 25)}},
    {.Points = 270, .Scales = 5},
    {.Points = 370, .Reward = {.SummonStones = 5}},
    {.Points = 480, .Scales = 5},
    {.Points = 600, .Reward = {.PiecesEach = 10, .GearGrade = GearGrade::Rare}},
    {.Points = 730, .Scales = 10},
    {.Points = 870, .Reward = {.Training = 1000, .Gold = 1000}},
    {.Points = 1000, .Scales = 15},
};

const std::vector<EventMilestone> Events::ActivityMilestones = {
    {.Points = 100, .Reward = {.Training = 500}},
    {.Points = 250, .Scales = 5},
    {.Points = 450, .Reward = {.Gold = 1500}},
    {.Points = 700, .Scales = 5},
    {.Points = 950, .Reward = {.Scrolls = Progression::Scrolls(ScrollKind::Master, 25)}},
    {.Points = 1200, .Scales = 5},
    {.Points = 1450, .Reward = {.SummonStones = 5}},
    {.Points = 1700, .Scales = 10},
    {.Points = 1950, .Reward = {.PiecesEach = 10, .GearGrade = GearGrade::Epic}},
    {.Points = 2200, .Scales = 15},
};

// Returns a reference to one of two static lists, so it stays valid after the run is gone.
const std::vector<EventMilestone>& EventRun::Track() const {
    return Milestone ? Events::ActivityMilestones : Events::Milestones;
}

// The kind must match exactly, case included; an unlisted one earns 0 rather than failing.
int Events::ActivityPoints(std::string_view kind) {
    constexpr std::pair<std::string_view, int> Worth[] = {
        {"summon", 5}, {"challenge", 10}, {"energy", 1}, {"arena", 10}, {"raid", 10}, {"upgrade", 5}, {"blitz", 10}};
    for (const auto& [activity, points] : Worth)
        if (activity == kind)
            return points;
    return 0;
}

// A milestone met exactly counts as passed: 39 points give the one at 40, 40 points the one at
// 100, and 1000 points null.
const EventMilestone* Events::NextMilestone(int points) {
    for (const EventMilestone& milestone : Milestones)
        if (milestone.Points > points)
            return &milestone;
    return nullptr;
}

// Only the members named here are carried over; others, such as GearRole and ScalesEach, keep
// their defaults. A milestone that pays in a further member needs it added to this list. With Rare
// first and Epic second the sum is Rare, so the order of the arguments matters.
DailyReward Events::Sum(const DailyReward& first, const DailyReward& second) {
    DailyReward sum;
    for (const auto amount :
         {&DailyReward::Training, &DailyReward::SummonStones, &DailyReward::ArenaMedals, &DailyReward::RaidMarks,
          &DailyReward::EmberCores, &DailyReward::PiecesEach, &DailyReward::Gold})
        sum.*amount = SaturatingAdd(first.*amount, second.*amount);
    sum.Scrolls = Progression::AddScrolls(first.Scrolls, second.Scrolls);
    sum.GearGrade = first.GearGrade ? first.GearGrade : second.GearGrade;
    return sum;
}

} // namespace Quenvarrith
