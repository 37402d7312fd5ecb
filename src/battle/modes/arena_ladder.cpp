/*
 * Keeps the arena's ranking as a plain list in which position is rank: the first holder has rank
 * 1, and 0 stands for someone absent. Joining inserts a holder, leaving erases one, and a won
 * attack swaps two, so the ranks of others follow from the list itself. Offers are drawn from the
 * ranks just above a player, the log is trimmed per defender, and payouts depend on rank and on a
 * fixed hour of the day.
 */
#include "battle/modes/arena_ladder.h"

#include "battle/content/arena.h"
#include "battle/support/draw_distinct.h"

#include <algorithm>
#include <numeric>

namespace Quenvarrith {
namespace {

constexpr int MinOfferWindow = 5;
constexpr int RanksPerOfferWindow = 10;
// Holds one amount per payout band, best band first. Adding a band without an amount would leave
// that band paying 0.
constexpr std::array<int, Arena::PayoutBands.size()> PayoutMedals = {300, 260, 230, 200, 170, 140, 115, 95, 75, 60, 45};

} // namespace

int ArenaLadder::RankOf(std::string_view holder) const {
    const auto place = std::find(Holders.begin(), Holders.end(), holder);
    return place == Holders.end() ? 0 : static_cast<int>(place - Holders.begin()) + 1;
}

std::optional<std::string> ArenaLadder::HolderAt(int rank) const {
    if (rank < 1 || rank > std::ssize(Holders))
        return std::nullopt;
    return Holders[rank - 1];
}

ArenaLadder Arena::NewLadder() const {
    ArenaLadder ladder;
    for (int index = 0; index < Size; ++index)
        ladder.Holders.push_back(ComputerHolder(index + 1));
    return ladder;
}

int Arena::Join(ArenaLadder& ladder, const std::string& playerId, int cleared) const {
    // Joining again returns the rank already held, so a player is not entered twice.
    if (const int rank = ladder.RankOf(playerId))
        return rank;
    auto place = ladder.Holders.end();
    if (cleared > 0) {
        // The count is one-based: 1 reads the first level, and counts past the table read the
        // last. The guard above keeps 0 from wrapping around in the unsigned subtraction.
        const int level = OldRungLevels[std::min<std::size_t>(cleared, OldRungLevels.size()) - 1];
        // Finds the highest computer seat that is no stronger than the level. The newcomer takes
        // its rank and pushes it and everyone below down by one; with no such seat, the newcomer
        // goes last.
        place = std::find_if(ladder.Holders.begin(), ladder.Holders.end(), [&](const std::string& holder) {
            return IsComputer(holder) && ComputerLevel(Seat(holder)) <= level;
        });
    }
    ladder.Holders.insert(place, playerId);
    return ladder.RankOf(playerId);
}

// The id is taken by value because a reference to an element of Holders could change while the
// erase shifts the list. Log entries in which the player was the attacker stay for their
// defenders.
void Arena::Leave(ArenaLadder& ladder, std::string playerId) {
    std::erase(ladder.Holders, playerId);
    ladder.Offers.Erase(playerId);
    std::erase_if(ladder.Log, [&](const ArenaLogEntry& entry) { return entry.Defender == playerId; });
}

std::vector<std::optional<std::string>> Arena::Offer(const ArenaLadder& ladder, int rank, int seed) {
    if (rank <= 1)
        return {};
    // The window widens with distance from the top: rank 31 draws from the 5 ranks 26 to 30, and
    // rank 101 from the 11 ranks 90 to 100. Near the top it is cut at rank 1, so rank 3 can meet
    // just ranks 1 and 2.
    const int window = std::max(MinOfferWindow, (rank - 1) / RanksPerOfferWindow + 1);
    const int best = std::max(1, rank - window);
    std::vector<int> candidates(rank - best);
    std::iota(candidates.begin(), candidates.end(), best);

    SeededRandom random(seed);
    std::vector<std::optional<std::string>> holders;
    for (const int chosen : DrawDistinct(random, std::move(candidates), OfferSize))
        holders.push_back(ladder.HolderAt(chosen));
    // A rank below the ladder's end has no holder; the server keeps it too, with rank 0, so first.
    const auto rankOf = [&](const std::optional<std::string>& holder) { return holder ? ladder.RankOf(*holder) : 0; };
    std::stable_sort(holders.begin(), holders.end(),
                     [&](const auto& a, const auto& b) { return rankOf(a) < rankOf(b); });
    return holders;
}

bool Arena::Swap(ArenaLadder& ladder, std::string_view attacker, std::string_view defender) {
    const int attackerRank = ladder.RankOf(attacker);
    const int defenderRank = ladder.RankOf(defender);
    // An attacker who is not on the ladder has rank 0, so the second test refuses that case as
    // well and the index below cannot become -1. It also refuses attacking oneself or someone
    // lower.
    if (defenderRank == 0 || defenderRank >= attackerRank)
        return false;
    std::swap(ladder.Holders[attackerRank - 1], ladder.Holders[defenderRank - 1]);
    return true;
}

void Arena::Record(ArenaLadder& ladder, ArenaLogEntry entry) {
    std::vector<ArenaLogEntry>& log = ladder.Log;
    const auto sameDefender = [&](const ArenaLogEntry& other) { return other.Defender == entry.Defender; };
    // The log is oldest first, so the first match is this defender's oldest entry. Other
    // defenders' entries do not count toward the limit, and the loop also trims a log that is
    // already too long.
    while (std::count_if(log.begin(), log.end(), sameDefender) >= LogLength)
        log.erase(std::find_if(log.begin(), log.end(), sameDefender));
    log.push_back(std::move(entry));
}

int Arena::PayoutFor(int rank) {
    // Needs the bands in ascending order. A rank at or past three of the bounds gives 3 and is
    // paid the third amount, 230; a rank before the first bound is paid nothing.
    const auto bandsReached = std::upper_bound(PayoutBands.begin(), PayoutBands.end(), rank) - PayoutBands.begin();
    return bandsReached == 0 ? 0 : PayoutMedals[bandsReached - 1];
}

GameTime Arena::NextPayout(GameTime now) {
    const GameTime today = now.Date().AddHours(PayoutHour);
    // At exactly the payout hour the next payout is tomorrow's, as PayoutDue already reports
    // today's from that moment.
    return now < today ? today : today.AddDays(1);
}

std::optional<std::string> Arena::PayoutDue(GameTime now) {
    if (now.Hour() < PayoutHour)
        return std::nullopt;
    return now.DayKey();
}

} // namespace Quenvarrith
