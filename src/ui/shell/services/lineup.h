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
/// Takes the fighter out of the squad, or else adds it at the end if there is room.
void Toggle(Lineup& squad, const CharacterDefinition* fighter);
/// From 1; 0 for a fighter who is not in the squad.
int PlaceIn(const Lineup& squad, const CharacterDefinition* fighter);

} // namespace Quenvarrith
