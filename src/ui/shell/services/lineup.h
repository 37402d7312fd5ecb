// Fighters of the roster as pages pass them around.
#pragma once

#include <string>
#include <vector>

namespace Quenvarrith {

struct CharacterDefinition;

/// Points into the roster, which lasts as long as the process; never holds null.
using Lineup = std::vector<const CharacterDefinition*>;
using FighterIds = std::vector<std::string>;

FighterIds IdsOf(const Lineup& fighters);
/// The fighters of `pool` that the ids name, in the order of the ids. Unknown ids are left out.
Lineup NamedIn(const Lineup& pool, const FighterIds& ids);
bool Holds(const Lineup& fighters, const CharacterDefinition* fighter);
/// As many from the front as make a squad.
Lineup FirstFive(Lineup fighters);

} // namespace Quenvarrith
