// The list of campaigns.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace CampaignsScreen {

ElementRef Build(GameApp& app);

} // namespace CampaignsScreen
} // namespace Quenvarrith
