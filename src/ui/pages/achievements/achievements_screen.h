// The achievement chains and their next steps.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace AchievementsScreen {

ElementRef Build(GameApp& app);

} // namespace AchievementsScreen
} // namespace Quenvarrith
