// The squad picker, through which every battle is entered.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith {

struct Challenge;

namespace TeamSelectScreen {

ElementRef Build(Challenge challenge);

} // namespace TeamSelectScreen
} // namespace Quenvarrith
