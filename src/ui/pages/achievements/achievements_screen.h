// The achievement chains and their next steps.
#pragma once

#include "battle/modes/achievements.h"
#include "engine/toolkit/element_ref.h"

#include <vector>

namespace Quenvarrith {

class GameApp;

namespace AchievementsScreen {

ElementRef Build(GameApp& app);
/// A chip for each kind of goods in the reward that a chip can show, in a fixed order.
std::vector<ElementRef> Prizes(const DailyReward& reward);
/// Opens the page where the chain is earned.
void Go(GameApp& app, const Achievement& chain);

} // namespace AchievementsScreen
} // namespace Quenvarrith
