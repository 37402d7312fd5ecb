// The choice of a practice fight.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>

namespace Quenvarrith {

class GameApp;
struct PracticeFight;

namespace PracticeScreen {

ElementRef Build(GameApp& app);

/// Names the fight apart from its level, so that a pick outlives a new catalogue or another enemy level.
std::string Key(const PracticeFight& fight);

} // namespace PracticeScreen
} // namespace Quenvarrith
