// The overlay that asks which fighter gets the scales of the month's last login reward.
#pragma once

#include "ui/kit/buttons.h"

namespace Quenvarrith {

struct CharacterDefinition;
struct DailyReward;

namespace DailyScreen {

/// The caller adds it to its page. It closes and runs `claimed` once `claim` succeeds.
ElementRef PickFighter(const DailyReward& reward, std::function<bool(const CharacterDefinition&)> claim,
                       Ui::Action claimed);

} // namespace DailyScreen
} // namespace Quenvarrith
