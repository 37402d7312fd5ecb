// The list of raids.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace RaidScreen {

ElementRef Build(GameApp& app);

} // namespace RaidScreen
} // namespace Quenvarrith
