// A ladder of computer squads with one player on it, who is known to it as `Me`.
#pragma once

#include "battle/modes/arena_ladder.h"
#include "battle/support/game_time.h"
#include "ui/shell/services/arena_feed.h"

namespace Quenvarrith {

class GameContent;
class PlayerProgress;

class LocalArena {
public:
    static constexpr std::string_view Me = "me";

    /// Seats the player by the rungs of the former arena that they had cleared. Both references must outlive it.
    LocalArena(const GameContent& content, PlayerProgress& progress, int cleared);
    /// Seats the player on a ladder that others may already stand on, with their own logs.
    LocalArena(const GameContent& content, PlayerProgress& progress, int cleared, ArenaLadder kept);

    /// Draws new opponents when asked to, and when the ones on offer no longer stand above the player.
    ArenaFeed::State View(bool refresh, GameTime now, int seed);
    /// None when no opponent is offered at that index.
    std::optional<ArenaFight> Offered(int pick) const;
    ArenaFeed::Rankings Table() const;

    void Finish(const ArenaFight& fight, bool won);
    void LogAttack(std::string attacker, bool attackerWon, GameTime at);

private:
    int Rank() const { return ladder.RankOf(Me); }
    ArenaFight FightAgainst(const std::string& holder) const;
    ArenaFeed::Card CardOf(const std::string& holder) const;
    ArenaFeed::Card OwnCard() const;

    const GameContent& content;
    PlayerProgress& progress;
    ArenaLadder ladder;
    std::vector<std::string> offers;
};

} // namespace Quenvarrith
