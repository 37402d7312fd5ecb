// Every fighter as a card, with the filters and the team builder.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct CharacterDefinition;

namespace RosterScreen {

ElementRef Build(GameApp& app);

/// The fighter before (-1) or after (+1) this one, wrapping around, among those that the roster showed when a card was
/// last opened; for a fighter who was not among them, in the whole roster. Null when there is no other.
const CharacterDefinition* Next(const CharacterDefinition& fighter, int step);

} // namespace RosterScreen
} // namespace Quenvarrith
