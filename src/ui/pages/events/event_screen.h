// The tiers and the track of a featured or showcase event.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct EventRun;

namespace EventScreen {

ElementRef Build(GameApp& app, const EventRun& run, int focusTier);
/// Fills the element with the points summary and the milestone list. Rows at an index below `claimed` count as
/// claimed: a tiered event pays its milestones as the points cross them, so it passes the largest int.
void Track(ElementRef track, const EventRun& run, int points, int claimed);

} // namespace EventScreen
} // namespace Quenvarrith
