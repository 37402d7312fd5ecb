// The hub, from which every other page is reached.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace HomeScreen {

ElementRef Build(GameApp& app);

} // namespace HomeScreen
} // namespace Quenvarrith
