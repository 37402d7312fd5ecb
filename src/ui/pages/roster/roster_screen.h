// Every fighter as a card, with the filters and the team builder.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace RosterScreen {

ElementRef Build(GameApp& app);

} // namespace RosterScreen
} // namespace Quenvarrith
