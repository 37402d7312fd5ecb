// The blitz streak, its rivals, its milestones and its shop.
#pragma once

#include "battle/modes/mode_state.h"
#include "engine/toolkit/element_ref.h"
#include "ui/shell/services/lineup.h"

#include <optional>

namespace Quenvarrith {

class GameApp;

namespace BlitzScreen {

ElementRef Build(GameApp& app, bool openShop);

/// The index of the offer that the player has picked.
int Pick();
/// The last blitz squad, without those who are resting.
Lineup LastTeam();
/// The picked rival as this squad would meet it; none without offers.
std::optional<BlitzRival> Preview(const Lineup& team);
int RivalPower(const Lineup& team);

} // namespace BlitzScreen
} // namespace Quenvarrith
