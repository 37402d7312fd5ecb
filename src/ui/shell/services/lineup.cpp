/*
 * Turns lineups into ids and back, and edits squads. Squad members are compared by address, not by
 * id, which works because lineups point into one roster; a copy of a definition would not be
 * found.
 */
#include "ui/shell/services/lineup.h"

#include "battle/content/character_definition.h"

#include <algorithm>

namespace Quenvarrith {

FighterIds IdsOf(const Lineup& fighters) {
    FighterIds ids;
    for (const CharacterDefinition* fighter : fighters)
        ids.push_back(fighter->Id);
    return ids;
}

// A repeated id yields its fighter again, so a caller that wants each fighter once must check.
Lineup NamedIn(const Lineup& pool, const FighterIds& ids) {
    Lineup named;
    for (const std::string& id : ids) {
        const auto found =
            std::find_if(pool.begin(), pool.end(), [&](const auto* fighter) { return fighter->Id == id; });
        if (found != pool.end())
            named.push_back(*found);
    }
    return named;
}

bool Holds(const Lineup& fighters, const CharacterDefinition* fighter) {
    return std::find(fighters.begin(), fighters.end(), fighter) != fighters.end();
}

Lineup FirstFive(Lineup fighters) {
    fighters.resize(std::min<std::size_t>(fighters.size(), MaxSquadSize));
    return fighters;
}

void Toggle(Lineup& squad, const CharacterDefinition* fighter) {
    // The size counts only when nothing was erased, so taking a fighter out also works in a full
    // squad.
    if (std::erase(squad, fighter) == 0 && std::ssize(squad) < MaxSquadSize)
        squad.push_back(fighter);
}

int PlaceIn(const Lineup& squad, const CharacterDefinition* fighter) {
    const auto found = std::find(squad.begin(), squad.end(), fighter);
    return found == squad.end() ? 0 : static_cast<int>(found - squad.begin()) + 1;
}

} // namespace Quenvarrith
