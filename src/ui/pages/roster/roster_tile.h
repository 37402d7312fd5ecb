// A fighter's card in the roster's grid.
#pragma once

#include "ui/kit/buttons.h"

namespace Quenvarrith {

struct CharacterDefinition;

namespace RosterScreen {

/// While `picking` for a team, a locked fighter's tile is disabled and a member's shows its place, from 1.
ElementRef Tile(const CharacterDefinition& fighter, Ui::Action tap, bool picking, int place);

} // namespace RosterScreen
} // namespace Quenvarrith
