// The reveal of one summon: the stone gathers power until the result is known, bursts, and the prize rises.
#pragma once

#include "battle/modes/summons.h"
#include "engine/toolkit/element_ref.h"

#include <functional>
#include <optional>

namespace Quenvarrith::SummonOpen {

using Arrived = std::function<void(const std::optional<SummonResult>&)>;

/// Call `arrived` with the result, or with nothing for a failed summon, which closes the overlay. If the result is
/// long in coming, the player may close the overlay without it. `closed` runs after the overlay has removed itself.
ElementRef Build(std::function<void()> closed, Arrived& arrived);

} // namespace Quenvarrith::SummonOpen
