// What the hub's view holds: a tile for each game mode, and the featured fighter.
// Each has the class "home-mode" and, unless it is locked, the `Ui::Action` that opens it as its user data.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct CharacterDefinition;

namespace HomeScreen {

/// The next story mission of the main campaign, or the last once all are won.
int Frontier();

/// Two rows of tiles.
ElementRef ModeRows(GameApp& app);
ElementRef Featured(GameApp& app, const CharacterDefinition& fighter);

} // namespace HomeScreen
} // namespace Quenvarrith
