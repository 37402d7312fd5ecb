// One fighter with its training, gear, rank and abilities.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct CharacterDefinition;

namespace CharacterScreen {

ElementRef Build(GameApp& app, const CharacterDefinition& character);

} // namespace CharacterScreen
} // namespace Quenvarrith
