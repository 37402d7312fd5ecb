/*
 * Words the event list, the entry rules, the milestones and the note after an event battle. Texts
 * branch on the kind of event: showcases depend on a team, milestone events on points, and the
 * rest on a lineage theme. EventCardLine says what an event offers, while EventCardStatus asks
 * PlayerProgress what the player can do in it now. A null EventMilestone pointer stands for having
 * none left to reach. Nothing is stored or changed here, so claiming rewards and using up tries
 * happen elsewhere.
 */
#include "ui/kit/texts/event_texts.h"

#include "battle/content/campaign.h"
#include "battle/content/events.h"
#include "battle/modes/dailies.h"
#include "battle/progress/player_progress.h"
#include "battle/support/lists.h"
#include "ui/kit/texts/campaign_texts.h"
#include "ui/kit/texts/formats.h"
#include "ui/kit/texts/shop_texts.h"
#include "ui/kit/texts/team_texts.h"
#include "ui/kit/texts/wallet_texts.h"
#include "ui/kit/texts/wording.h"

#include <fmt/core.h>

namespace Quenvarrith::UiText {

std::string EventsIntro() {
    return fmt::format("Events on now. Featured events change every {} days and showcases and milestone events every "
                       "week; each has its own tries and milestones.",
                       Events::DaysEach);
}

// The unlock count goes through DisplayLabel so that the text shows the mission as the campaign
// labels it, which may differ from the plain number.
std::string EventsLocked(const Campaign& campaign) {
    return fmt::format("Win mission {} of the campaign to join events.",
                       campaign.DisplayLabel(Events::UnlockAfterMissions));
}

std::string EventKindTag(EventKind kind) {
    switch (kind) {
    case EventKind::Showcase: return "SHOWCASE";
    case EventKind::Milestone: return "MILESTONE";
    default: return "FEATURED";
    }
}

// One open tier is enough: with three tiers of which one has AnySquad, the event counts as open
// and its card says "Any squad." A null event or one without tiers counts as closed.
bool ShowcaseOpen(const GameEvent* event) {
    return event && AnyOf(event->Tiers, [](const auto& tier) { return tier.AnySquad; });
}

std::string EventCardLine(const EventRun& run, std::string_view featured) {
    const std::string prize = fmt::format("Earn {}'s scales", featured);
    switch (run.Kind()) {
    case EventKind::Showcase:
        return (ShowcaseOpen(run.Event) ? "Any squad. " : TeamName(run.Event->Team) + " only. ") + prize;
    case EventKind::Milestone: return "Play as you like. " + prize;
    default: return prize;
    }
}

// Milestone events are settled first and ignore canEnter, as their card is about points. Rewards
// to claim come before the score: 2 waiting gives "2 TO CLAIM", and with none waiting the points
// show. For other kinds the tries show if the player can enter, otherwise the fighter they lack.
std::string EventCardStatus(const EventRun& run, const PlayerProgress& progress, bool canEnter) {
    if (run.Kind() == EventKind::Milestone) {
        const int waiting = progress.EventMilestonesWaiting(run);
        return waiting > 0 ? fmt::format("{} TO CLAIM", waiting) : Number(progress.EventPointsIn(run)) + " POINTS";
    }
    if (canEnter)
        return EventTries(progress.EventTriesLeft(run));
    return run.Kind() == EventKind::Showcase ? ShowcaseNeedsShort(run.Event->Team) : EventNeedsShort(run.Theme());
}

// Counts against the limit for one refresh of an event, so it can't be swapped with TriesLeft,
// which uses the daily limit of challenges.
std::string EventTries(int left) {
    return fmt::format("{}/{} TRIES", left, Events::TriesPerRefresh);
}

std::string ShowcaseRule(Faction team) {
    return fmt::format("ONLY {} FIGHTERS", TeamShort(team));
}

std::string ShowcaseNeeds(Faction team) {
    return fmt::format("You need {} fighter to enter. Unlock one from the roster.", ATeam(team));
}

std::string ShowcaseNeedsShort(Faction team) {
    return fmt::format("NEEDS A {} FIGHTER", TeamShort(team));
}

std::string ShowcaseFeatured(Faction team) {
    return TeamShort(team) + " SHOWCASE";
}

std::string TierTeamOnly(Faction team) {
    return TeamShort(team) + " ONLY";
}

std::string EventRule(Lineage theme) {
    return "SQUAD " + EventNeedsShort(theme);
}

// The article is added before the capitals, so that it is capitalised along with the name.
// EventRule puts "SQUAD" before this text, so it must still read well after that word.
std::string EventNeedsShort(Lineage theme) {
    return fmt::format("NEEDS {} FIGHTER", Strings::Upper(WithArticle(NameOf(theme))));
}

std::string EventFeatured(std::string_view name) {
    return "FEATURING " + Strings::Upper(name);
}

std::string EventTier(const GameEvent& event, int tier) {
    return fmt::format("{}: tier {}", event.Name, tier);
}

// Ends in a colon when there is a next milestone, so its prizes should be shown right after it.
std::string EventInfoPrizes(const EventMilestone* next) {
    return next ? fmt::format("Points, and the next milestone ({}):", Number(next->Points))
                : "Every milestone is reached.";
}

std::string EventNext(const EventMilestone* next) {
    return next ? "NEXT MILESTONE AT " + Number(next->Points) : "EVERY MILESTONE REACHED";
}

// Scales win over the reward: when the milestone has any, the reward passed in is not looked at.
std::string Milestone(const EventMilestone& milestone, std::string_view featured, const DailyReward& reward) {
    return milestone.Scales > 0 ? ScalesOffer(milestone.Scales, featured) : Reward(reward);
}

std::string MilestoneIntro() {
    return "Claim each milestone once you reach it.";
}

// Each line quotes the points of a single activity, such as ArenaWins for arena, Blitz, challenge
// and raid wins alike. If those ever pay differently, the line has to be split.
std::vector<std::string> MilestoneWays() {
    return {fmt::format("Spend energy on campaign battles: {} point for each energy",
                        Events::ActivityPoints(Dailies::EnergySpent)),
            fmt::format("Win in the arena, Blitz, a challenge or a raid fight: {} points",
                        Events::ActivityPoints(Dailies::ArenaWins)),
            fmt::format("Upgrade a fighter or summon: {} points", Events::ActivityPoints(Dailies::Upgrades))};
}

std::string MilestonesClaimed(int count) {
    return count == 1 ? "MILESTONE CLAIMED" : fmt::format("{} MILESTONES CLAIMED", count);
}

// The order of the checks matters. A loss is answered first, then a win without points, which is
// put down to the event having ended, and milestones count after that. A win with 40 points and no
// milestone gives an empty note, 1 milestone gets the singular text, and 3 gives "3 milestones
// reached!"
std::string EventNote(bool won, const EventResult& paid) {
    if (!won)
        return ChallengeNote(won);
    if (paid.Points <= 0)
        return "This event ended during the battle, so the win earns no points.";
    if (paid.Milestones <= 0)
        return "";
    return paid.Milestones == 1 ? "Milestone reached!" : fmt::format("{} milestones reached!", paid.Milestones);
}

} // namespace Quenvarrith::UiText
