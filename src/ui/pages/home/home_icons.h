// The hub's icons that are drawn in code.
#pragma once

#include "engine/toolkit/element_ref.h"

namespace Quenvarrith::HomeScreen {

ElementRef Gear();
ElementRef Trophy();

} // namespace Quenvarrith::HomeScreen
