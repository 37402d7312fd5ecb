// The panel beside the campaign map: what one battle holds and pays, and the ways to win it.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace CampaignScreen {

/// For a mission of the selected campaign.
ElementRef Battle(GameApp& app, int number);

} // namespace CampaignScreen
} // namespace Quenvarrith
