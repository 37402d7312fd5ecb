// The list of daily challenges.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace ChallengeScreen {

ElementRef Build(GameApp& app);

} // namespace ChallengeScreen
} // namespace Quenvarrith
