// The lanes and stages of one raid.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;

namespace RaidMapScreen {

/// These leave the choice to the run under way.
inline constexpr int NoLanePicked = -2;
inline constexpr int NoStagePicked = -1;

ElementRef Build(GameApp& app, int number, int pickedLane, int pickedStage);

} // namespace RaidMapScreen
} // namespace Quenvarrith
