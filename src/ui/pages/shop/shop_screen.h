// The shop with its tabs.
#pragma once

#include "engine/toolkit/element_ref.h"

#include <string>

namespace Quenvarrith {

class GameApp;

namespace ShopScreen {

ElementRef Build(GameApp& app, const std::string& tab);

} // namespace ShopScreen
} // namespace Quenvarrith
