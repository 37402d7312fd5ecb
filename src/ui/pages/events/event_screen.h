// The tiers and the track of a featured or showcase event.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct EventRun;

namespace EventScreen {

ElementRef Build(GameApp& app, const EventRun& run, int focusTier);

} // namespace EventScreen
} // namespace Quenvarrith
