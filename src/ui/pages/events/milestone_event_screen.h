// An event whose points come from everyday play.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct EventRun;

namespace MilestoneEventScreen {

ElementRef Build(GameApp& app, const EventRun& run);

} // namespace MilestoneEventScreen
} // namespace Quenvarrith
