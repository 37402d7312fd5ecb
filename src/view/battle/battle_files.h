// The files that a battle cannot start without.
#pragma once

#include "view/battle/battle_setup.h"

#include <string>
#include <vector>

namespace Quenvarrith {

/// The fighters' models and the place's scenery, as paths for `Resources::Read`. A picture of the HUD is left out: it
/// fills in when it comes.
std::vector<std::string> BattleFiles(const BattleSetup& setup);

} // namespace Quenvarrith
