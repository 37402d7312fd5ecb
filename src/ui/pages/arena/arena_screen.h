// The arena: the rank, the opponents and the defence.
#pragma once

#include "battle/content/character_definition.h"
#include "engine/toolkit/element_ref.h"

#include <string>

namespace Quenvarrith {

class GameApp;

namespace ArenaScreen {

/// A message that is not empty is shown as a notice.
ElementRef Build(GameApp& app, const std::string& message);
/// A fighter's portrait with its level, and its power below when there is one.
ElementRef Face(const CharacterDefinition& fighter, int level, int power);

} // namespace ArenaScreen
} // namespace Quenvarrith
