// The daily objectives, the energy gift and the login calendar.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace DailyScreen {

ElementRef Build(GameApp& app);

} // namespace DailyScreen
} // namespace Quenvarrith
