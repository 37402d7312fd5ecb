// Where summon stones are spent.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace SummonScreen {

ElementRef Build(GameApp& app);

} // namespace SummonScreen
} // namespace Quenvarrith
