// The guide that leads a new player through the first battles and introduces each mode.
#pragma once

#include "ui/shell/services/lineup.h"

namespace Quenvarrith::Tutorial {

/// The two sides of the opening battle.
extern const FighterIds OpeningSquad;
extern const FighterIds OpeningFoes;

/// The player has not finished or skipped the first steps.
bool Running();

} // namespace Quenvarrith::Tutorial
