// The map of the selected campaign.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace CampaignScreen {

/// Selects the mission `focus`, or the frontier for 0. Unless `exact`, a cleared mission that leads to the frontier
/// gives way to it.
ElementRef Build(GameApp& app, int focus, bool exact);

} // namespace CampaignScreen
} // namespace Quenvarrith
