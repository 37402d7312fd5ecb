/*
 * Reads and checks the arena file and works out the computer squads that fill its seats. A seat
 * number alone fixes a computer's holder text, name, level and squad, so nothing about it needs
 * storing and the same seat gives the same fight each time. The lookups take remainders by the
 * sizes of the lists, which Parse has made sure are not empty. The resulting fights can then be
 * turned into enemies or a power figure by means of the roster.
 */
#include "battle/content/arena.h"

#include "battle/content/data_file.h"
#include "battle/growth/progression.h"
#include "battle/support/numeric.h"
#include "battle/support/whole_number.h"

#include <algorithm>

namespace Quenvarrith {
namespace {

using DataFile::Require;

constexpr std::string_view ComputerPrefix = "cpu:";

void CheckRival(const std::vector<std::string>& squad, const Roster& roster) {
    Require(IsSquadSize(squad.size()), "Every arena squad needs one to {} fighters.", MaxSquadSize);
    for (auto id = squad.begin(); id != squad.end(); ++id) {
        Require(roster.Find(*id), "An arena squad names '{}', who is not in the roster.", *id);
        // The search covers only the names before this one and returns `id` itself when none
        // matches, so an earlier copy fails the check.
        Require(std::find(squad.begin(), id, *id) == id, "An arena squad names '{}' twice.", *id);
    }
}

// Seats count from 1 and lists from 0. A seat below 1 is read as the first, which keeps the
// unsigned index from wrapping.
std::size_t SeatIndex(int seat) {
    return static_cast<std::size_t>(std::max(1, seat) - 1);
}

} // namespace

Arena Arena::Parse(std::string_view json, const Roster& roster) {
    Arena arena = DataFile::Read<Arena>(json, "Arena data");
    Require(!arena.Rivals.empty(), "The arena has no computer squads.");
    Require(arena.Size > 0, "The arena needs a Size of at least 1.");
    Require(!arena.FirstNames.empty() && !arena.SecondNames.empty(),
            "The arena needs FirstNames and SecondNames for its computer squads.");
    // The ordering also keeps ComputerLevel between 1 and MaxLevel for every seat.
    Require(1 <= arena.BottomLevel && arena.BottomLevel <= arena.TopLevel && arena.TopLevel <= Progression::MaxLevel,
            "The arena's BottomLevel and TopLevel must run upwards from 1 to at most {}.", Progression::MaxLevel);
    for (const ArenaRival& rival : arena.Rivals)
        CheckRival(rival.Squad, roster);
    return arena;
}

FighterProgress Arena::ProgressAtLevel(int level) {
    return Progression::AtLevel(level);
}

std::string Arena::ComputerHolder(int seat) {
    return std::string(ComputerPrefix) + std::to_string(seat);
}

int Arena::Seat(std::string_view holder) {
    // A holder with the prefix but no readable number gives 0 and so counts as a player.
    return holder.starts_with(ComputerPrefix) ? ParseWholeNumber(holder.substr(ComputerPrefix.size())).value_or(0) : 0;
}

int Arena::ComputerLevel(int seat) const {
    // Seat 1 gets TopLevel and the last seat BottomLevel. With 100 seats and levels 3 to 60, seat
    // 50 gets 60 - 57 * 49 / 99 = 32. The 64-bit count widens the product, and the max below
    // avoids dividing by zero in an arena of one seat.
    const std::int64_t seatsAbove = std::clamp(seat, 1, Size) - 1;
    return TopLevel - static_cast<int>((TopLevel - BottomLevel) * seatsAbove / std::max(1, Size - 1));
}

std::string Arena::ComputerName(int seat) const {
    const std::size_t index = SeatIndex(seat);
    // The first name changes with every seat and the second after each full round: with 10 first
    // names, seat 11 has the first of them and the second SecondName. Pairs repeat once all
    // combinations are used.
    return FirstNames[index % FirstNames.size()] + " " + SecondNames[index / FirstNames.size() % SecondNames.size()];
}

ArenaFight Arena::ComputerFight(int seat, int rank) const {
    ArenaFight fight{ComputerHolder(seat), ComputerName(seat), rank, {}};
    for (const std::string& id : Rivals[SeatIndex(seat) % Rivals.size()].Squad) {
        // The reference is good only until the next emplace_back, which may move the squad.
        FighterProgress& fighter = fight.Squad.emplace_back(ProgressAtLevel(ComputerLevel(seat)));
        fighter.Id = id;
        fighter.Unlocked = true;
    }
    return fight;
}

// Fighters missing from the roster are left out, so the result can be shorter than the squad;
// Power counts them as 0.
std::vector<CharacterDefinition> Arena::Enemies(const Roster& roster, const ArenaFight& fight) {
    std::vector<CharacterDefinition> enemies;
    for (const FighterProgress& fighter : fight.Squad)
        if (const CharacterDefinition* definition = roster.Find(fighter.Id))
            enemies.push_back(Progression::Apply(*definition, fighter));
    return enemies;
}

int Arena::Power(const Roster& roster, const ArenaFight& fight) {
    int power = 0;
    for (const FighterProgress& fighter : fight.Squad)
        power = SaturatingAdd(power, Power(roster, fighter));
    return power;
}

int Arena::Power(const Roster& roster, const FighterProgress& fighter) {
    const CharacterDefinition* definition = roster.Find(fighter.Id);
    return definition ? Progression::Power(*definition, fighter) : 0;
}

int Arena::Ground(int rank) const {
    // With a Size of 100, ranks 1 to 10 give ground 10, rank 11 gives 9 and rank 100 gives 1. A
    // rank off the ladder is taken as its nearest end.
    const std::int64_t ranksAbove = std::clamp(rank, 1, Size) - 1;
    return Grounds - static_cast<int>(Grounds * ranksAbove / Size);
}

} // namespace Quenvarrith
