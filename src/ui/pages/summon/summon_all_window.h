// The window that sums up what each fighter received from many summons at once.
#pragma once

#include "battle/modes/summons.h"
#include "engine/toolkit/element_ref.h"

namespace Quenvarrith::SummonScreen {

/// Add it to the page, so that it goes with the page. A tap on its backdrop shuts it.
ElementRef SummonAllWindow(const std::vector<SummonResult>& results, int stonesSpent);

} // namespace Quenvarrith::SummonScreen
