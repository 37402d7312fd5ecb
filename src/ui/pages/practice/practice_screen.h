// The choice of a practice fight.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace PracticeScreen {

ElementRef Build(GameApp& app);

} // namespace PracticeScreen
} // namespace Quenvarrith
