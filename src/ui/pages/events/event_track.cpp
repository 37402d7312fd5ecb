// The points track that the event pages share: the points so far, and each milestone with its reward.
#include "battle/content/events.h"
#include "battle/progress/player_progress.h"
#include "ui/kit/texts/ui_text.h"
#include "ui/kit/ui.h"
#include "ui/pages/events/event_parts.h"
#include "ui/shell/services/game_data.h"

#include <algorithm>

namespace Quenvarrith::EventParts {
namespace {

// Sorts a copy by points, which Track and ShareToNext rely on. The sort is stable, so milestones
// with equal points keep the order of the run's track and their row numbers do not shift between
// calls.
std::vector<EventMilestone> InOrder(const EventRun& run) {
    std::vector<EventMilestone> milestones = run.Track();
    std::stable_sort(milestones.begin(), milestones.end(),
                     [](const EventMilestone& a, const EventMilestone& b) { return a.Points < b.Points; });
    return milestones;
}

/// How far the points have come from the last milestone reached towards the next.
float ShareToNext(const std::vector<EventMilestone>& milestones, const EventMilestone* next, int points) {
    // No milestone lies ahead, so the bar is full.
    if (!next)
        return 1;
    // Before the first milestone the share counts from 0. The loop keeps the last match, which is
    // the highest one reached only because the list is sorted.
    int base = 0;
    for (const EventMilestone& milestone : milestones)
        if (milestone.Points <= points)
            base = milestone.Points;
    // With milestones at 100, 250 and 500 and 300 points, the base is 250 and the share is 50 /
    // 250 = 0.2. `next` lies above the points and the base does not, so the divisor is above zero.
    return static_cast<float>(points - base) / static_cast<float>(next->Points - base);
}

ElementRef Summary(int points, const EventMilestone* next, float share) {
    return Ui::Row(
        "event-points",
        {Ui::Icon("event", "icon event-points-icon"),
         Ui::El("event-points-total", {Ui::Text(UiText::EventPointsLabel, "t-eyebrow"),
                                       Ui::Text(UiText::Number(points), "event-points-value")}),
         Ui::El("grow event-points-next", {Ui::Text(UiText::EventNext(next), "t-muted event-next-text"),
                                           Ui::El("bar event-bar", {Ui::Fill(share, "bar-fill bar-gold")})})});
}

ElementRef Picture(const EventMilestone& milestone, const DailyReward& reward, const CharacterDefinition* featured) {
    // Scales decide the picture even if the milestone pays other things too. Without a known
    // fighter the row then has no picture.
    if (milestone.Scales > 0)
        return featured ? Ui::ScalesFace(*featured, "event-milestone-face") : nullptr;
    return Ui::GearBundleIcon(reward, UiText::RewardIcon(reward), "icon daily-icon");
}

std::string RowClasses(bool reached, bool claimed, bool isNext) {
    if (reached)
        return claimed ? "row daily event-milestone daily-claimed" : "row daily event-milestone daily-ready";
    // The next milestone gets the same "daily-ready" class as a reached one that waits to be
    // claimed; only the tag tells them apart.
    return isNext ? "row daily event-milestone daily-ready" : "row daily event-milestone";
}

} // namespace

// Clears the element first, so it can be called again on the same one. The points decide which
// rows are reached, and `claimed` decides only how a reached row looks.
void Track(ElementRef track, const EventRun& run, int points, int claimed) {
    const CharacterDefinition* featured = GameData::Roster().Find(run.Featured());
    const std::vector<EventMilestone> milestones = InOrder(run);
    const auto after = std::find_if(milestones.begin(), milestones.end(),
                                    [points](const EventMilestone& milestone) { return milestone.Points > points; });
    // Points into the local `milestones`, so that vector must not change below. The loop finds the
    // next row by comparing addresses, which is why it takes each milestone by reference.
    const EventMilestone* next = after == milestones.end() ? nullptr : &*after;

    track->Clear();
    track->Add(Summary(points, next, ShareToNext(milestones, next, points)));
    const ScrollViewRef list = Ui::List("grow");
    for (int i = 0; i < std::ssize(milestones); ++i) {
        const EventMilestone& milestone = milestones[i];
        const DailyReward reward = GameData::Progress().WithGear(milestone.Reward);
        const bool reached = points >= milestone.Points;
        // With milestones at 100, 250 and 500, 300 points and `claimed` 1, the first row says
        // Reached, the second asks to be claimed and the third has an empty tag, which is then
        // hidden.
        const char* tag = !reached ? "" : i < claimed ? UiText::Reached : UiText::ClaimMilestones;
        const LabelRef tagged = Ui::Text(tag, "mission-tag event-milestone-tag");
        tagged->SetDisplayed(reached);
        list->Add(Ui::El(
            RowClasses(reached, i < claimed, &milestone == next),
            {Ui::Text(UiText::Number(milestone.Points), "event-milestone-points"), Picture(milestone, reward, featured),
             Ui::Text(UiText::Milestone(milestone, FeaturedName(featured), reward), "grow t-h2 event-milestone-name"),
             tagged}));
    }
    track->Add(list);
}

} // namespace Quenvarrith::EventParts
