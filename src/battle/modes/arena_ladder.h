// Who holds each rank of the arena. The server keeps the shared ladder; an offline client keeps one of its own.
#pragma once

#include "battle/support/ordered_map.h"

#include <cstdint>
#include <optional>

namespace Quenvarrith {

/// One attack, as the defender's log shows it.
struct ArenaLogEntry {
    std::string Defender; ///< A holder's id.
    std::string Attacker; ///< A shown name.
    bool AttackerWon = false;
    int Rank = 0; ///< The defender's, after the fight.
    std::int64_t At = 0;

    template <class F>
    void Fields(F& f) {
        f("Defender", Defender);
        f("Attacker", Attacker);
        f("AttackerWon", AttackerWon);
        f("Rank", Rank);
        f("At", At);
    }
};

struct ArenaLadder {
    std::vector<std::string> Holders; ///< From rank 1 down: players' ids and "cpu:" seats.
    std::vector<ArenaLogEntry> Log;   ///< Oldest first.
    std::string PaidDay;              ///< The last Arena::PayoutDue that the ladder's owner has paid.
    OrderedMap<std::vector<std::string>> Offers;

    /// 0 for one who is not on the ladder.
    int RankOf(std::string_view holder) const;
    std::optional<std::string> HolderAt(int rank) const;
};

} // namespace Quenvarrith
