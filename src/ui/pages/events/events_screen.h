// The list of the events that are on.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace EventsScreen {

ElementRef Build(GameApp& app);

} // namespace EventsScreen
} // namespace Quenvarrith
