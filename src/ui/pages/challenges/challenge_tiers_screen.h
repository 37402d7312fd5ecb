// The tiers of one daily challenge.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

class GameApp;
struct DailyChallenge;

namespace ChallengeTiersScreen {

ElementRef Build(GameApp& app, const DailyChallenge& challenge, int focusTier);

} // namespace ChallengeTiersScreen
} // namespace Quenvarrith
