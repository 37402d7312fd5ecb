// The events file: timed battle series and milestone events, their rotations and their reward tracks.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/progress/daily_reward.h"
#include "battle/support/game_time.h"
#include "battle/support/numeric.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith {

struct Roster;

enum class EventKind { Featured, Showcase, Milestone };

constexpr std::array<std::string_view, 3> EnumNames(EventKind) {
    return {"Featured", "Showcase", "Milestone"};
}

struct EventTier {
    int Level = 1;
    std::vector<std::string> Enemies;
    bool AnySquad = false; ///< Lifts a showcase's team rule.

    template <class F>
    void Fields(F& f) {
        f("Level", Level);
        f("Enemies", Enemies);
        f("AnySquad", AnySquad);
    }
};

/// What every kind of event has.
struct EventHeading {
    std::string Id;
    std::string Name;
    std::string Intro;
    std::string Featured; ///< The fighter whose scales the track pays.
    Lineage Theme{};      ///< A featured event needs one fighter of it in the squad.
    int Place = 1;        ///< The battle scenery.

    template <class F>
    void Fields(F& f) {
        f("Id", Id);
        f("Name", Name);
        f("Intro", Intro);
        f("Featured", Featured);
        f("Theme", Theme);
        f("Place", Place);
    }
};

/// Has no battles: everyday activity earns its points.
struct MilestoneEvent : EventHeading {};

struct GameEvent : EventHeading {
    EventKind Kind = EventKind::Featured;
    Faction Team = Faction::None; ///< Who may enter a showcase.
    std::vector<EventTier> Tiers;
    std::string Week; ///< A Monday, for a showcase that runs in that week alone.

    int TierCount() const { return static_cast<int>(Tiers.size()); }
    bool HasTier(int tier) const { return tier >= 1 && tier <= TierCount(); }
    /// Tiers count from 1; any other number throws std::out_of_range.
    const EventTier& Tier(int tier) const { return Tiers.at(static_cast<std::size_t>(tier) - 1); }
    /// The tier after the best won, or the last; a best outside the tiers names one inside them.
    int TierAfter(int best) const { return NextWithin(best, TierCount()); }

    template <class F>
    void Fields(F& f) {
        EventHeading::Fields(f);
        f("Kind", Kind);
        f("Team", Team);
        f("Tiers", Tiers);
        f("Week", Week);
    }
};

struct EventMilestone {
    int Points = 0;
    DailyReward Reward;
    int Scales = 0; ///< Of the featured fighter.
};

/// One scheduled run, on from Starts until just before Ends. Exactly one of Event and Milestone is set.
struct EventRun {
    const GameEvent* Event = nullptr;
    const MilestoneEvent* Milestone = nullptr;
    std::string Id; ///< The event's id, "@" and the run's first day.
    GameTime Starts;
    GameTime Ends;

    EventKind Kind() const { return Milestone ? EventKind::Milestone : Event->Kind; }
    const std::string& EventId() const { return Heading().Id; }
    const std::string& Name() const { return Heading().Name; }
    const std::string& Intro() const { return Heading().Intro; }
    const std::string& Featured() const { return Heading().Featured; }
    Lineage Theme() const { return Heading().Theme; }
    int Place() const { return Heading().Place; }
    const std::vector<EventMilestone>& Track() const;

    const EventHeading& Heading() const { return Milestone ? *Milestone : static_cast<const EventHeading&>(*Event); }
};

/// The outcome of an event battle or of a claim.
struct EventResult {
    int Points = 0; ///< Earned by the battle; for a claim, the run's total.
    DailyReward Reward;
    int Scales = 0;
    int Milestones = 0; ///< Steps newly reached.

    template <class F>
    void Fields(F& f) {
        f("Points", Points);
        f("Reward", Reward);
        f("Scales", Scales);
        f("Milestones", Milestones);
    }
};

class Events {
public:
    static constexpr int UnlockAfterMissions = 3;
    static constexpr int TriesPerRefresh = 3;
    static constexpr int DaysEach = 3; ///< Of a featured run.
    static constexpr int WeekDays = 7;
    static constexpr GameTime FirstWeek{639'279'648'000'000'000}; ///< Monday 2026-10-19.
    static constexpr GameTime FirstDay = FirstWeek.AddDays(-1);
    static constexpr GameTime SecondFirstDay = FirstWeek;

    static const std::vector<EventMilestone> Milestones;         ///< The track of battle events.
    static const std::vector<EventMilestone> ActivityMilestones; ///< The track of milestone events.

    std::vector<GameEvent> List;
    std::vector<MilestoneEvent> MilestoneList;

    /// The roster must outlive the result. Throws FormatError.
    static Events Parse(std::string_view json, const Roster& roster);

    const GameEvent* Find(std::string_view id) const;
    /// The event that a run's id names before its "@", or null.
    const GameEvent* OfRun(std::string_view runId) const { return Find(runId.substr(0, runId.find('@'))); }
    std::vector<const GameEvent*> Featured() const;
    /// Those that rotate, having no Week.
    std::vector<const GameEvent*> Showcases() const;

    /// The run of the first featured rotation.
    EventRun Current(GameTime now) const;
    std::vector<EventRun> On(GameTime now) const;
    std::optional<EventRun> RunOf(std::string_view eventId, GameTime now) const;
    static GameTime WeekStart(const GameEvent& event);

    /// Null entries of the squad are skipped. Tier 0 asks about the event as a whole.
    static bool Allows(const GameEvent& event, const std::vector<const CharacterDefinition*>& squad, int tier = 0);
    std::vector<CharacterDefinition> Enemies(const GameEvent& event, int tier) const;
    int EnemyPower(const GameEvent& event, int tier) const;

    static int ActivityPoints(std::string_view kind);
    static constexpr int PointsFor(int tier) { return 10 * tier; }
    /// Null past the end of the battle track.
    static const EventMilestone* NextMilestone(int points);
    /// Adds the amounts that milestones pay; the first gear grade that is set holds.
    static DailyReward Sum(const DailyReward& first, const DailyReward& second);

    template <class F>
    void Fields(F& f) {
        f("Events", List);
        f("Milestones", MilestoneList);
    }

private:
    const Roster* roster = nullptr;
};

} // namespace Quenvarrith
