// The arena file, with its computer squads, and the rules of the ladder. The ladder itself belongs to the caller.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/modes/arena_ladder.h"
#include "battle/modes/mode_state.h"
#include "battle/support/game_time.h"

#include <array>

namespace Quenvarrith {

class PlayerProgress;
struct Roster;

struct ArenaRival {
    std::vector<std::string> Squad;

    template <class F>
    void Fields(F& f) {
        f("Squad", Squad);
    }
};

class Arena {
public:
    static constexpr int AttacksPerDay = 5;
    static constexpr TimeSpan Cooldown = TimeSpan::FromMinutes(15);
    static constexpr int OfferSize = 3;
    static constexpr int PayoutHour = 19;
    static constexpr int LogLength = 20; ///< For each defender.
    static constexpr int Grounds = 10;
    static constexpr int ScalePackSize = 5;
    static constexpr int ScalePackCost = 75;
    /// The rungs of the former arena, by which its players are seated.
    static constexpr std::array<int, 10> OldRungLevels = {7, 12, 18, 24, 30, 36, 42, 48, 54, 60};
    /// The first rank of each band.
    static constexpr std::array<int, 11> PayoutBands = {1, 2, 3, 4, 6, 11, 21, 36, 51, 76, 101};

    int Size = 100;
    int BottomLevel = 3;
    int TopLevel = 60;
    std::vector<std::string> FirstNames;
    std::vector<std::string> SecondNames;
    std::vector<ArenaRival> Rivals;

    /// Throws FormatError.
    static Arena Parse(std::string_view json, const Roster& roster);

    /// The standard fighter of a level, as every mode fields it.
    static FighterProgress ProgressAtLevel(int level);

    // Computer squads, one to a seat from 1 to Size.
    static std::string ComputerHolder(int seat);
    /// 0 for a player.
    static int Seat(std::string_view holder);
    static bool IsComputer(std::string_view holder) { return Seat(holder) > 0; }
    int ComputerLevel(int seat) const;
    std::string ComputerName(int seat) const;

    // Fights.
    ArenaFight ComputerFight(int seat, int rank) const;
    static ArenaFight PlayerFight(std::string holder, std::string name, int rank, PlayerProgress& defender,
                                  const Roster& roster);
    static std::vector<CharacterDefinition> Enemies(const Roster& roster, const ArenaFight& fight);
    static int Power(const Roster& roster, const ArenaFight& fight);
    static int Power(const Roster& roster, const FighterProgress& fighter);
    /// 1 at the bottom of the ladder to Grounds at the top.
    int Ground(int rank) const;

    // The ladder.
    ArenaLadder NewLadder() const;
    /// Gives the player's rank. `cleared` counts rungs of the former arena.
    int Join(ArenaLadder& ladder, const std::string& playerId, int cleared) const;
    static void Leave(ArenaLadder& ladder, std::string playerId);
    /// Holders a little above `rank`, best first. A drawn rank that nobody holds gives null.
    static std::vector<std::optional<std::string>> Offer(const ArenaLadder& ladder, int rank, int seed);
    /// False unless the defender stands above the attacker.
    static bool Swap(ArenaLadder& ladder, std::string_view attacker, std::string_view defender);
    static void Record(ArenaLadder& ladder, ArenaLogEntry entry);

    // The daily payout, by the plain date rather than the game day.
    static int PayoutFor(int rank);
    static GameTime NextPayout(GameTime now);
    /// Today's date, once its payout has fallen due.
    static std::optional<std::string> PayoutDue(GameTime now);

    template <class F>
    void Fields(F& f) {
        f("Size", Size);
        f("BottomLevel", BottomLevel);
        f("TopLevel", TopLevel);
        f("FirstNames", FirstNames);
        f("SecondNames", SecondNames);
        f("Rivals", Rivals);
    }
};

} // namespace Quenvarrith
