// The arena ladder as the player sees it: the server's when online, else one of our own against the computer.
#pragma once

#include "battle/content/character_definition.h"
#include "battle/modes/mode_state.h"
#include "engine/core/signal.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quenvarrith::ArenaFeed {

struct Member {
    std::string Id; ///< The roster may lack it, when it comes from the server.
    int Level = 0;
    int Stars = 0;
    int Power = 0;

    template <class F>
    void Fields(F& f) {
        f("id", Id);
        f("level", Level);
        f("stars", Stars);
        f("power", Power);
    }
};

/// An opponent, or a row of the ranking table.
struct Card {
    int Rank = 0;
    std::string Name;
    bool Computer = false;
    int Power = 0;
    std::vector<Member> Squad;
    bool You = false;

    template <class F>
    void Fields(F& f) {
        f("rank", Rank);
        f("name", Name);
        f("computer", Computer);
        f("power", Power);
        f("squad", Squad);
        f("you", You);
    }
};

struct Rankings {
    int Rank = 0;
    int Players = 0;
    std::vector<Card> Rows;

    template <class F>
    void Fields(F& f) {
        f("rank", Rank);
        f("players", Players);
        f("rows", Rows);
    }
};

/// An attack on the player's defence.
struct Entry {
    std::string Attacker;
    bool Won = false; ///< By the attacker.
    int Rank = 0;
    std::int64_t At = 0;

    template <class F>
    void Fields(F& f) {
        f("attacker", Attacker);
        f("won", Won);
        f("rank", Rank);
        f("at", At);
    }
};

struct State {
    bool Ok = false;
    std::string Error;
    int Rank = 0;
    int Players = 0;
    std::vector<Card> Opponents;
    std::vector<Entry> Log; ///< Newest first.
    std::string Progress;
    std::int64_t Now = 0;

    template <class F>
    void Fields(F& f) {
        f("ok", Ok);
        f("error", Error);
        f("rank", Rank);
        f("players", Players);
        f("opponents", Opponents);
        f("log", Log);
        f("progress", Progress);
        f("now", Now);
    }
};

/// Receives none when the server gave no answer. Offline it is called before the operation returns.
using StateCallback = std::function<void(const std::optional<State>&)>;

/// `refresh` asks for new opponents.
void Open(bool refresh, StateCallback done);
/// Starts a fight against the offered opponent at this index; a refusal sets the state's `Error`.
void Fight(int pick, StateCallback done);
void Ranks(std::function<void(const std::optional<Rankings>&)> done);
/// Moves the player up the offline ladder after a win. Online the server does that.
void FinishedLocally(const std::optional<ArenaFight>& fight, bool won);
/// Raised with each end of a fight that the offline ladder hears of, and whether the player won it.
Signal<bool>& HeardFinish();

const std::optional<State>& Last();

/// The card's squad from the roster, in its order. A newer server may name a fighter that this roster lacks, who is an
/// empty entry in its place.
std::vector<CharacterDefinition> Enemies(const Card& card);

} // namespace Quenvarrith::ArenaFeed
