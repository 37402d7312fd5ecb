// Reads and checks the events file.
#include "battle/content/events.h"

#include "battle/content/data_file.h"

#include <algorithm>
#include <set>

namespace Quenvarrith {
namespace {

using DataFile::Require;
using IdSet = std::set<std::string_view>;

/// "@" separates the event from the day in a run's id.
bool ClaimId(IdSet& ids, std::string_view id) {
    // The insert comes last, so a refused id is not stored. The set holds views into the events'
    // own strings, so those strings must stay in place while it is in use.
    return !id.empty() && id.find('@') == std::string_view::npos && ids.insert(id).second;
}

void CheckHeading(const EventHeading& event, std::string_view kind, const Roster& roster) {
    Require(!event.Name.empty(), "{} '{}' has no Name.", kind, event.Id);
    DataFile::CheckFeatured(roster, event.Featured, kind, event.Name);
}

void CheckKind(const GameEvent& event) {
    const bool isShowcase = event.Kind == EventKind::Showcase;
    const std::optional<GameTime> week = Roster::ReleaseDay(event.Week);
    const auto takesAnySquad = [](const EventTier& tier) { return tier.AnySquad; };

    Require(event.Kind != EventKind::Milestone,
            "Event '{}' is a battle event, so it cannot be a Milestone; those go under Milestones.", event.Id);
    Require(!isShowcase || event.Team != Faction::None, "Showcase '{}' needs a Team.", event.Id);
    // An empty Week passes at once. Otherwise the test of week itself must stand before
    // week->Weekday(), since text that names no day leaves the optional empty.
    Require(event.Week.empty() || (isShowcase && week && week->Weekday() == DayOfWeek::Monday),
            "Event '{}' runs in the week of '{}'; only a showcase can, from a Monday written yyyy-MM-dd.", event.Id,
            event.Week);
    Require(isShowcase || std::none_of(event.Tiers.begin(), event.Tiers.end(), takesAnySquad),
            "Event '{}' has a tier open to any squad, which only a showcase's tiers can be.", event.Id);
}

} // namespace

Events Events::Parse(std::string_view json, const Roster& roster) {
    Events file = DataFile::Read<Events>(json, "Event data");
    // Only the address is kept, so the roster must outlive the result.
    file.roster = &roster;
    Require(!file.Featured().empty(), "There are no featured events.");

    // One set serves both lists, so a milestone event and a battle event cannot share an Id
    // either.
    IdSet ids;
    for (const MilestoneEvent& event : file.MilestoneList) {
        Require(ClaimId(ids, event.Id), "A milestone event has a missing, repeated or unusable Id.");
        CheckHeading(event, "Milestone event", roster);
    }
    for (const GameEvent& event : file.List) {
        // Runs before the Id is claimed, so a fault of kind is reported ahead of a bad Id, and its
        // message may quote an empty one.
        CheckKind(event);
        Require(ClaimId(ids, event.Id), "An event has a missing, repeated or unusable Id.");
        // Comes after the Id check because a missing Name is reported by Id. Once it passes, the
        // tier checks below can identify the event by Name.
        CheckHeading(event, "Event", roster);
        Require(!event.Tiers.empty(), "Event '{}' has no tiers.", event.Name);
        DataFile::CheckTiers(roster, event.Tiers, "Event", event.Name);
    }
    return file;
}

} // namespace Quenvarrith
