// The records that the arena, raids, events and blitz keep in a player's progress.
#pragma once

#include "battle/growth/fighter_progress.h"
#include "battle/support/ordered_map.h"

#include <optional>

namespace Quenvarrith {

/// An arena opponent as the attacker meets it.
struct ArenaFight {
    std::optional<std::string> Holder;
    std::optional<std::string> Name;
    int Rank = 0;
    std::vector<FighterProgress> Squad;

    bool operator==(const ArenaFight&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Holder", Holder);
        f("Name", Name);
        f("Rank", Rank);
        f("Squad", Squad);
    }
};

/// The raid under way. The maps hold what each fighter carries from one battle to the next.
struct RaidRun {
    int Raid = 0;  ///< From 1; 0 when there is no run.
    int Lane = 0;  ///< -1 until chosen.
    int Stage = 0; ///< The next to fight, from 0.
    OrderedMap<float> Health;
    OrderedMap<std::vector<int>> Energy;
    OrderedMap<float> Awakening;
    bool Fighting = false;

    bool operator==(const RaidRun&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Raid", Raid);
        f("Lane", Lane);
        f("Stage", Stage);
        f("Health", Health);
        f.DropNulls("Energy", Energy); // An empty list stays.
        f("Awakening", Awakening);
        f("Fighting", Fighting);
    }
};

/// The player's standing in one run of an event.
struct EventStanding {
    int Points = 0;
    int Best = 0;    ///< The highest tier won.
    int Tries = 0;   ///< Used in this refresh period.
    int Claimed = 0; ///< Steps of a milestone event's track.

    bool operator==(const EventStanding&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Points", Points);
        f("Best", Best);
        f("Tries", Tries);
        f("Claimed", Claimed);
    }
};

struct BlitzRival {
    std::vector<std::string> Squad;
    int Level = 1; ///< 0 in an offer that has not been fitted to a squad.

    bool operator==(const BlitzRival&) const = default;

    template <class F>
    void Fields(F& f) {
        f("Squad", Squad);
        f("Level", Level);
    }
};

} // namespace Quenvarrith
