// Featured, showcase and milestone events.
#pragma once

#include "ui/kit/texts/subjects.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quenvarrith::UiText {

inline constexpr const char* EventsTitle = "EVENTS";
inline constexpr const char* ShowcaseAnySquad = "ANY SQUAD";
inline constexpr const char* MilestoneEventTitle = "MILESTONE EVENT";
inline constexpr const char* MilestoneHowHeading = "HOW TO EARN POINTS";
inline constexpr const char* ClaimMilestones = "CLAIM";
inline constexpr const char* MilestonesClaimedNote =
    "Your event points reached these milestones. Keep playing for the next.";
inline constexpr const char* EventPointsLabel = "EVENT POINTS";
inline constexpr const char* Reached = "REACHED";
inline constexpr const char* PrizeEventPoints = "EVENT POINTS";

// The list of events. `featured` is the featured fighter's name.
std::string EventsIntro();
std::string EventsLocked(const Campaign& campaign);
std::string EventKindTag(EventKind kind);
/// Whether any tier takes any squad; false for null.
bool ShowcaseOpen(const GameEvent* event);
std::string EventCardLine(const EventRun& run, std::string_view featured);
std::string EventCardStatus(const EventRun& run, const PlayerProgress& progress, bool canEnter);
std::string EventTries(int left);

// Who may enter.
std::string ShowcaseRule(Faction team);
std::string ShowcaseNeeds(Faction team);
std::string ShowcaseNeedsShort(Faction team);
std::string ShowcaseFeatured(Faction team);
std::string TierTeamOnly(Faction team);
std::string EventRule(Lineage theme);
std::string EventNeedsShort(Lineage theme);

// Tiers and milestones. `next` is null once every milestone is reached.
std::string EventFeatured(std::string_view name);
std::string EventTier(const GameEvent& event, int tier);
std::string EventInfoPrizes(const EventMilestone* next);
std::string EventNext(const EventMilestone* next);
std::string Milestone(const EventMilestone& milestone, std::string_view featured, const DailyReward& reward);
std::string MilestoneIntro();
std::vector<std::string> MilestoneWays();
std::string MilestonesClaimed(int count);
std::string EventNote(bool won, const EventResult& paid);

} // namespace Quenvarrith::UiText
