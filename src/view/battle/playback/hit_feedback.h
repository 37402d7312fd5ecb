// What makes every hit felt: a flash, two bursts, a moment's freeze, a push and, on a crit, a shake.
#pragma once

#include "view/battle/field/battle_field.h"
#include "view/battle/playback/strike.h"

namespace Quenvarrith {

void ShowHit(BattleField& field, Strike& strike, UnitView& target, bool crit);

} // namespace Quenvarrith
