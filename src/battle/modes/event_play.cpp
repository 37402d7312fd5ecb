// The player's side of events: a standing in each run, tries, points and milestones.
#include "battle/content/events.h"
#include "battle/content/squads.h"
#include "battle/progress/player_progress.h"
#include "battle/support/errors.h"
#include "battle/support/numeric.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace Quenvarrith {
namespace {

// The count also serves as the index of the next step, which relies on a track in rising order of
// points. With steps at 100, 200 and 300, 250 points give 2, so steps 0 and 1 are reached.
int StepsReached(const EventRun& run, int points) {
    int steps = 0;
    for (const EventMilestone& milestone : run.Track())
        steps += points >= milestone.Points;
    return steps;
}

/// Pays the steps of the run's track from `first` up to but not including `end`.
EventResult PaySteps(PlayerProgress& progress, const EventRun& run, int first, int end, GameTime now = {}) {
    EventResult result{.Milestones = end - first};
    for (int step = first; step < end; ++step) {
        // Throws if the range runs past the end of the track.
        const EventMilestone& milestone = run.Track().at(step);
        result.Reward = Events::Sum(result.Reward, milestone.Reward);
        result.Scales += milestone.Scales;
    }
    // Done before Grant, so the reward that is paid is the one that is returned.
    result.Reward = progress.WithGear(result.Reward);
    progress.Grant(result.Reward, now);
    // Added after Grant, so the cores given in place of scales are reported without going through
    // Grant.
    result.Reward.EmberCores += progress.GiveScales(run.Featured(), result.Scales);
    return result;
}

EventResult WinTier(PlayerProgress& progress, const EventRun& run, int tier) {
    EventStanding& standing = progress.Join(run);
    // Taken before the points rise, so that only the steps crossed by this win are paid. With
    // steps at 100, 200 and 300, going from 90 to 210 points moves the count from 0 to 2 and pays
    // steps 0 and 1.
    const int stepsBefore = StepsReached(run, standing.Points);
    Increase(standing.Points, Events::PointsFor(tier));
    standing.Best = std::max(standing.Best, tier);
    EventResult result = PaySteps(progress, run, stepsBefore, StepsReached(run, standing.Points));
    // The points of this win, not the total of the run.
    result.Points = Events::PointsFor(tier);
    return result;
}

std::string SquadRuleOf(const GameEvent& event) {
    return event.Kind == EventKind::Showcase ? fmt::format("The squad must be all {}.", NameOf(event.Team))
                                             : fmt::format("The squad needs a {} fighter.", NameOf(event.Theme));
}

} // namespace

bool PlayerProgress::EventsOpen() const {
    return MissionsCleared >= Events::UnlockAfterMissions;
}

const EventStanding* PlayerProgress::Standing(const EventRun& run) const {
    return EventRuns.Find(run.Id);
}

EventStanding& PlayerProgress::Join(const EventRun& run) {
    return EventRuns[run.Id];
}

// Milestone events store no points of their own. Theirs are worked out on each call from the daily
// activity counters over the days of the run, while other kinds read the total that WinTier builds
// up.
int PlayerProgress::EventPointsIn(const EventRun& run) const {
    if (run.Kind() != EventKind::Milestone)
        return EventRuns.Get(run.Id).Points;
    int points = 0;
    // The end is exclusive: a run from the 1st to the 4th, both at midnight, counts the 1st, 2nd
    // and 3rd.
    for (GameTime day = run.Starts; day < run.Ends; day = day.AddDays(1))
        if (const std::optional<OrderedMap<int>>* counts = Activity.Find(Day(day)); counts && *counts)
            for (const auto& [kind, count] : **counts)
                Increase(points, SaturatingMultiply(count, Events::ActivityPoints(kind)));
    // The repair leaves a day's counters as they were stored, and an edited one may be negative.
    return std::max(0, points);
}

int PlayerProgress::EventCleared(const EventRun& run) const {
    return EventRuns.Get(run.Id).Best;
}

int PlayerProgress::EventTriesLeft(const EventRun& run) const {
    // A stored count outside the range gives 0 or a full set of tries, never more.
    return std::clamp(SaturatingSubtract(Events::TriesPerRefresh, EventRuns.Get(run.Id).Tries), 0,
                      Events::TriesPerRefresh);
}

// Tiers open one at a time: a best of 2 allows tier 3 but not tier 4. A run without an event is
// refused before its tiers are read.
bool PlayerProgress::CanReachEventTier(const EventRun& run, int tier) const {
    return EventsOpen() && run.Event && run.Event->HasTier(tier) && EventCleared(run) >= tier - 1;
}

bool PlayerProgress::StartEvent(const Events& events, std::string_view eventId, int tier, GameTime now) {
    Tick(now);
    const std::optional<EventRun> run = events.RunOf(eventId, now);
    if (!run || !CanReachEventTier(*run, tier) || EventTriesLeft(*run) == 0)
        return false;
    // Runs while EventUnderway still names the earlier battle, so the standing of that run
    // survives this call.
    Forget(events, now);
    ++Join(*run).Tries;
    EventUnderway = run->Id;
    EventTierUnderway = tier;
    return true;
}

void PlayerProgress::Forget(const Events& events, GameTime now) {
    const std::vector<EventRun> runs = events.On(now);
    EventRuns.EraseIf([&](const std::string& id, const EventStanding&) {
        // The run under way is kept even after it has ended. When no battle is under way, the
        // empty optional equals no id and protects nothing.
        return id != EventUnderway &&
               std::none_of(runs.begin(), runs.end(), [&](const EventRun& run) { return run.Id == id; });
    });
}

// Does not ask whether the run is still on; CompleteEvent settles that, so a late battle can be
// closed without an error.
const GameEvent* PlayerProgress::EventBeingFought(const Events& events) const {
    const GameEvent* event = EventUnderway ? events.OfRun(*EventUnderway) : nullptr;
    return event && event->HasTier(EventTierUnderway) ? event : nullptr;
}

EventResult PlayerProgress::CompleteEvent(const Events& events, const Roster& roster, bool won, const Ids& squad,
                                          GameTime now) {
    Tick(now);
    const GameEvent* event = EventBeingFought(events);
    if (!event)
        throw InvalidOperation("There is no event battle under way.");
    // Both squad checks come before the battle is cleared away, so a throw leaves it under way.
    CheckSquad(squad);
    if (!Events::Allows(*event, Squads::Members(roster, squad), EventTierUnderway))
        throw InvalidOperation(SquadRuleOf(*event));

    const std::optional<EventRun> run = events.RunOf(event->Id, now);
    // The ids are compared because the same event may by now be on as another run, which must not
    // receive this win. This has to be read before the reset below.
    const bool stillOn = run && run->Id == EventUnderway;
    EventUnderway.reset();
    const int tier = std::exchange(EventTierUnderway, 0);
    // A win after the run has ended returns an empty result, just as a defeat does.
    return won && stillOn ? WinTier(*this, *run, tier) : EventResult{};
}

std::optional<EventResult> PlayerProgress::AutoWinEvent(const Events& events, const Roster& roster,
                                                        std::string_view eventId, int tier, const Ids& squad,
                                                        GameTime now) {
    Tick(now);
    const std::optional<EventRun> run = events.RunOf(eventId, now);
    // The squad and the event's rule are checked before StartEvent, so a refusal costs no try and
    // CompleteEvent does not throw over the rule.
    if (!run || !run->Event || EventCleared(*run) < tier || !SquadAllowed(squad) ||
        !Events::Allows(*run->Event, Squads::Members(roster, squad), tier) || !StartEvent(events, eventId, tier, now))
        return std::nullopt;
    return CompleteEvent(events, roster, true, squad, now);
}

// Other kinds never have steps waiting, because WinTier pays theirs as they are reached. With 3
// steps reached and 1 claimed, 2 are waiting.
int PlayerProgress::EventMilestonesWaiting(const EventRun& run) const {
    if (run.Kind() != EventKind::Milestone)
        return 0;
    return std::max(0, StepsReached(run, EventPointsIn(run)) - std::max(0, EventRuns.Get(run.Id).Claimed));
}

std::optional<EventResult> PlayerProgress::ClaimEventMilestones(const Events& events, std::string_view eventId,
                                                                GameTime now) {
    Tick(now);
    const std::optional<EventRun> run = events.RunOf(eventId, now);
    if (!EventsOpen() || !run || EventMilestonesWaiting(*run) == 0)
        return std::nullopt;

    Forget(events, now);
    const int points = EventPointsIn(*run);
    // Stored as the new Claimed before anything is paid. If 1 step was claimed and 3 are reached,
    // PaySteps gets the range 1 to 3 and pays steps 1 and 2.
    const int reached = StepsReached(*run, points);
    // A count below none, as a server's copy may hold it, claims from the first step.
    const int claimed = std::max(0, std::exchange(Join(*run).Claimed, reached));
    EventResult result = PaySteps(*this, *run, claimed, reached, now);
    // The whole total of the run, unlike the result of a won battle, which holds that win's
    // points.
    result.Points = points;
    return result;
}

} // namespace Quenvarrith
