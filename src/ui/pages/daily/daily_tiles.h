// The daily page's tiles, drawn from the progress as it is now. `claim` is what a tile's button does.
#pragma once

#include "battle/support/game_time.h"
#include "ui/kit/buttons.h"

namespace Quenvarrith {

struct DailyObjective;

namespace DailyScreen {

/// The one that can be claimed has the class "login-today".
ElementRef DayTile(int day, GameTime now, Ui::Action claim);

/// These two have the class "daily-ready" while they can be claimed. `giftDue` runs when the next gift has come.
ElementRef GiftTile(GameTime now, Ui::Action claim, Ui::Action giftDue);
ElementRef ObjectiveTile(const DailyObjective& objective, Ui::Action claim);

} // namespace DailyScreen
} // namespace Quenvarrith
