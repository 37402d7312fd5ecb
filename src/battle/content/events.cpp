/*
 * Works out which event runs are on at a given moment, and who may enter them, by counting whole
 * turns from fixed dates, so rotations need no stored state. On gathers the runs through Turn and
 * RunFrom, and RunOf searches what On returns. Runs point at entries of List or MilestoneList, so
 * those lists must outlive them unchanged.
 */
#include "battle/content/events.h"

#include "battle/content/squads.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

/// Runs begin and end when the game day turns.
constexpr int TurnHour = 1;

// Plain division rounds towards zero, which would merge the turns on either side of the first day.
// Here -1 by 3 gives -1, not 0. The divisor must be positive.
std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor) {
    return value / divisor - (value % divisor < 0);
}

void SetEntry(EventRun& run, const GameEvent* event) {
    run.Event = event;
}

// Keeps the address of the entry, so Turn must be given the lasting MilestoneList itself. The
// featured lists may be temporary, as they hold pointers.
void SetEntry(EventRun& run, const MilestoneEvent& event) {
    run.Milestone = &event;
}

template <class Entry>
EventRun RunFrom(const Entry& entry, GameTime firstDay, int days) {
    EventRun run;
    // Must come before EventId, which reads the entry through the run.
    SetEntry(run, entry);
    run.Id = run.EventId() + "@" + firstDay.DayKey();
    // Added after the Id is built from the plain day. A run's end is the start of the next turn.
    run.Starts = firstDay.AddHours(TurnHour);
    run.Ends = run.Starts.AddDays(days);
    return run;
}

/// The entries take turns of `days` each, in both directions from `firstDay`, which falls to entry `offset`.
template <class Entry>
EventRun Turn(const std::vector<Entry>& entries, GameTime firstDay, int days, std::int64_t offset, GameTime now) {
    const std::int64_t count = std::ssize(entries);
    // Before 01:00 the date is still the previous game day. With three-day turns from 2026-10-18,
    // 02:00 on 2026-10-22 is 4 days on, so turn 1.
    const std::int64_t turn = FloorDivide((now.AddHours(-TurnHour).Date() - firstDay).Days(), days);
    // The remainder can be negative before the first day: turn -1 of 4 entries gives -1, then 3,
    // the last entry. The list must not be empty, or this divides by zero.
    const auto index = static_cast<std::size_t>(((offset + turn) % count + count) % count);
    return RunFrom(entries[index], firstDay.AddDays(turn * days), days);
}

template <class Predicate>
std::vector<const GameEvent*> EventsWhere(const std::vector<GameEvent>& events, Predicate predicate) {
    std::vector<const GameEvent*> chosen;
    for (const GameEvent& event : events)
        if (predicate(event))
            chosen.push_back(&event);
    return chosen;
}

} // namespace

const GameEvent* Events::Find(std::string_view id) const {
    for (const GameEvent& event : List)
        if (event.Id == id)
            return &event;
    return nullptr;
}

// A featured event with a Week fails the file's checks, but only after the check that some event is featured.
std::vector<const GameEvent*> Events::Featured() const {
    return EventsWhere(List, [](const GameEvent& event) { return event.Kind == EventKind::Featured; });
}

std::vector<const GameEvent*> Events::Showcases() const {
    return EventsWhere(List,
                       [](const GameEvent& event) { return event.Kind == EventKind::Showcase && event.Week.empty(); });
}

EventRun Events::Current(GameTime now) const {
    return Turn(Featured(), FirstDay, DaysEach, 0, now);
}

std::vector<EventRun> Events::On(GameTime now) const {
    std::vector<EventRun> runs = {Current(now)};
    // A second rotation begins a day later and half the list further on: with four featured events
    // it starts at entry 2.
    if (const auto featured = Featured(); featured.size() >= 2)
        runs.push_back(Turn(featured, SecondFirstDay, DaysEach, std::ssize(featured) / 2, now));
    if (const auto showcases = Showcases(); !showcases.empty())
        runs.push_back(Turn(showcases, FirstWeek, WeekDays, 0, now));
    for (const GameEvent& event : List) {
        if (event.Week.empty())
            continue;
        // A showcase with a Week does not rotate, so its window is tested here; the end itself is
        // outside.
        if (EventRun run = RunFrom(&event, WeekStart(event), WeekDays); run.Starts <= now && now < run.Ends)
            runs.push_back(std::move(run));
    }
    if (!MilestoneList.empty())
        runs.push_back(Turn(MilestoneList, FirstWeek, WeekDays, 0, now));
    return runs;
}

// Finds only runs that are on at `now`; an event that exists but is not running gives nullopt.
std::optional<EventRun> Events::RunOf(std::string_view eventId, GameTime now) const {
    for (EventRun& run : On(now))
        if (run.EventId() == eventId)
            return std::move(run);
    return std::nullopt;
}

GameTime Events::WeekStart(const GameEvent& event) {
    return GameTime::ParseDay(event.Week).value_or(GameTime{});
}

// Outside showcases one fighter of the theme is enough. A showcase wants members of the team only,
// unless the tier has AnySquad. Tier 0 fails HasTier, so a squad with an outsider is refused there
// without Tier throwing. An empty squad is refused in both cases.
bool Events::Allows(const GameEvent& event, const std::vector<const CharacterDefinition*>& squad, int tier) {
    const auto any = [&](auto matches) {
        return std::any_of(squad.begin(), squad.end(),
                           [&](const CharacterDefinition* fighter) { return fighter && matches(*fighter); });
    };
    if (event.Kind != EventKind::Showcase)
        return any([&](const CharacterDefinition& fighter) { return fighter.Lineage == event.Theme; });

    const bool hasMember = any([&](const CharacterDefinition& fighter) { return fighter.Faction == event.Team; });
    const bool hasOutsider = any([&](const CharacterDefinition& fighter) { return fighter.Faction != event.Team; });
    return hasOutsider ? event.HasTier(tier) && event.Tier(tier).AnySquad : hasMember;
}

std::vector<CharacterDefinition> Events::Enemies(const GameEvent& event, int tier) const {
    // Needs the roster pointer to be set, and a tier that exists, or Tier throws.
    return Squads::AtLevel(*roster, event.Tier(tier).Enemies, event.Tier(tier).Level);
}

int Events::EnemyPower(const GameEvent& event, int tier) const {
    return Squads::PowerAtLevel(*roster, event.Tier(tier).Enemies, event.Tier(tier).Level);
}

} // namespace Quenvarrith
